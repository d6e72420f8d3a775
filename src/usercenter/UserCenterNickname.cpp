// The player center's nickname dialog: the first change is free, every
// later one costs 100 diamonds, which the login server charges.

#include "src/usercenter/UserCenterLayer.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/PlayerField.h"
#include "src/config/RechargePage.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/ShippedLayout.h"
#include "src/usercenter/UserCenterStyle.h"
#include "src/util/protobuf/FieldTable.h"

namespace {

using namespace UserCenterStyle;

constexpr const char* kNicknameLayout = "src/usercenter/res/changeNameLayer.csb";
constexpr double kFontSize = 20;
constexpr int kMaxNicknameLength = 12;
constexpr int kDialogZOrder = 999;
constexpr std::int64_t kChangePrice = 100;

// What the dialog decides on, read once when it opens.
struct NicknameDraft {
    std::int64_t changesMade = 0;
    std::int64_t diamonds = 0;
    std::string nickname;  // taken at the last OK
};

}  // namespace

void UserCenterLayer::setNickname()
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile(kPhoneSheet);
    auto draft = std::make_shared<NicknameDraft>();
    draft->changesMade = playerNumber(PlayerField::NICKNAME_CHANGES);
    draft->diamonds = playerNumber(PlayerField::DIAMONDS);

    auto dialog = shippedLayout(kNicknameLayout);
    auto closeBtn = layoutChild<engine::ui::Button>(*dialog, "closeBtn");
    auto changename = layoutChild(*dialog, "changename");
    auto background = layoutChild(*changename, "bangdingshurukuang");
    auto okBtn = layoutChild<engine::ui::Button>(*changename, "okBtn");
    auto payNode = layoutChild(*dialog, "payNode");
    auto payBtn = layoutChild<engine::ui::Button>(*payNode, "payBtn");
    auto cancelBtn = layoutChild<engine::ui::Button>(*payNode, "cancelBtn");
    auto tips = layoutChild(*dialog, "tips");
    auto tipsOkBtn = layoutChild<engine::ui::Button>(*tips, "okBtn");

    dialog->setIgnoreAnchorPointForPosition(false);
    dialog->setAnchorPoint({0.5, 0.5});
    dialog->setPosition(gWinSize.width / 2, gWinSize.height / 2);
    layer_userlayer->addChild(dialog, kDialogZOrder);
    payNode->setVisible(false);
    tips->setVisible(false);

    auto box =
        engine::ui::EditBox::create(kInputBoxSize, engine::ui::Scale9Sprite::createWithSpriteFrameName(kInputFrame));
    box->setName("nicknameBox");
    box->setAnchorPoint({0.5, 0.5});
    box->setPosition(background->getPosition());
    box->setFont(kFont, kFontSize);
    box->setPlaceholderFont(kFont, kFontSize);
    box->setPlaceHolder("请输入昵称");
    box->setMaxLength(kMaxNicknameLength);
    changename->addChild(box, background->getLocalZOrder() + 1);

    const std::weak_ptr<engine::Node> weakDialog = dialog;
    const std::weak_ptr<engine::ui::EditBox> weakBox = box;
    const std::weak_ptr<engine::Node> weakPayNode = payNode;
    const std::weak_ptr<engine::Node> weakTips = tips;
    auto closeDialog = [weakDialog] {
        if (auto shown = weakDialog.lock()) shown->removeFromParent();
    };
    auto sendAndClose = [closeDialog, draft](UserCenterLayer& center) {
        center.sendProfileUpdate(draft->nickname, std::nullopt);
        ++center.nicknameRequestsPending_;
        closeDialog();
    };

    onClick(closeBtn, [closeDialog](UserCenterLayer&) { closeDialog(); });
    onClick(okBtn, [draft, weakBox, weakPayNode, weakTips, sendAndClose](UserCenterLayer& center) {
        auto typed = weakBox.lock();
        if (!typed) return;
        draft->nickname = typed->getText();
        if (draft->changesMade == 0) {
            sendAndClose(center);
        } else if (draft->diamonds >= kChangePrice) {
            if (auto shown = weakTips.lock()) shown->setVisible(true);
        } else if (auto shown = weakPayNode.lock()) {
            shown->setVisible(true);
        }
    });
    onClick(tipsOkBtn, sendAndClose);
    onClick(payBtn, [weakPayNode](UserCenterLayer&) {
        host::current().host_call_open_chongzhi_layer(RechargePage::DIAMONDS);
        if (auto shown = weakPayNode.lock()) shown->setVisible(false);
    });
    onClick(cancelBtn, [closeDialog](UserCenterLayer&) { closeDialog(); });
}

void UserCenterLayer::recvNickname(const FieldTable& resp)
{
    nameText->setString(resp["userNickName"].asString());
    // A profile update that another center sent: its nickname is the
    // player's too, but neither the change count nor a spending is ours.
    if (nicknameRequestsPending_ == 0) return;
    --nicknameRequestsPending_;
    const std::int64_t changesBefore = playerNumber(PlayerField::NICKNAME_CHANGES);
    setPlayerNumber(PlayerField::NICKNAME_CHANGES, 1);
    if (changesBefore > 0) host::current().host_statistics_spendDiamond("修改昵称消耗钻石", 1, kChangePrice);
}
