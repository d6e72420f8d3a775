/*
 * Asks for a nickname and has the center send it, with up to one further step after OK.
 * takeNickname stores the text and then sends it at once, shows the cost confirmation, or shows
 * the part that leads to the recharge page. The text must be stored before the confirmation
 * appears, because sendAndClose sends nickname_ and does not read the box again.
 */
#include "src/usercenter/NicknameDialog.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "host/Host.h"
#include "src/config/PlayerField.h"
#include "src/config/RechargePage.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/InputBox.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/usercenter/UserCenterLayer.h"
#include "src/usercenter/UserCenterStyle.h"

namespace {

constexpr const char* kNicknameLayout = "src/usercenter/res/changeNameLayer.csb";
constexpr int kDialogZOrder = 999;

}  // namespace

std::shared_ptr<NicknameDialog> NicknameDialog::open(const std::shared_ptr<UserCenterLayer>& center)
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile(UserCenterLayer::kPhoneSheet);
    return make<NicknameDialog>(center, kNicknameLayout);
}

bool NicknameDialog::build(ScreenLayout& layout)
{
    auto closeBtn = layout.required<engine::ui::Button>("closeBtn");
    auto changename = layout.required("changename");
    auto background = layout.required("bangdingshurukuang");
    payNode_ = layout.required("payNode");
    auto payBtn = layout.required<engine::ui::Button>("payBtn");
    auto cancelBtn = layout.required<engine::ui::Button>("cancelBtn");
    tips_ = layout.required("tips");
    // The two parts below search inside changename and tips_, so both must have been found first.
    if (!layout.complete()) return false;
    // Both parts name their button okBtn: each is looked up in its own part.
    ScreenLayout inputPart("UserCenterLayer", kNicknameLayout, changename);
    ScreenLayout confirmationPart("UserCenterLayer", kNicknameLayout, tips_);
    auto okBtn = inputPart.required<engine::ui::Button>("okBtn");
    auto tipsOkBtn = confirmationPart.required<engine::ui::Button>("okBtn");
    if (!inputPart.complete() || !confirmationPart.complete()) return false;

    changesMade_ = playerNumber(PlayerField::NICKNAME_CHANGES);
    diamonds_ = playerNumber(PlayerField::DIAMONDS);
    // The position is made to mean the root's middle, so that half the window's width and height
    // puts the dialog in the center of the window.
    root()->setIgnoreAnchorPointForPosition(false);
    root()->setAnchorPoint({0.5, 0.5});
    auto owner = center();
    root()->setPosition(owner->gWinSize.width / 2, owner->gWinSize.height / 2);
    owner->layer_userlayer->addChild(root(), kDialogZOrder);
    payNode_->setVisible(false);
    tips_->setVisible(false);

    nicknameBox_ = makeInputBox(
        {
            .name = "nicknameBox",
            .size = UserCenterStyle::kInputBoxSize,
            .backgroundFrame = UserCenterStyle::kInputFrame,
            .font = UserCenterStyle::kFont,
            .fontSize = 20,
            .placeholder = "请输入昵称",
            .maxLength = 12,
        },
        background->getPosition());
    changename->addChild(nicknameBox_, background->getLocalZOrder() + 1);

    onClick(closeBtn, &NicknameDialog::close);
    onClick(okBtn, &NicknameDialog::takeNickname);
    onClick(tipsOkBtn, &NicknameDialog::sendAndClose);
    onClick(payBtn, &NicknameDialog::openRecharge);
    onClick(cancelBtn, &NicknameDialog::close);
    return true;
}

void NicknameDialog::takeNickname()
{
    // Not examined: an empty nickname is taken as well.
    nickname_ = nicknameBox_->getText();
    // With no change made yet the diamonds do not matter. After one change, 100 diamonds lead to
    // the confirmation and 99 to the payment part.
    if (changesMade_ == 0) {
        sendAndClose();
    } else if (diamonds_ >= kChangePrice) {
        tips_->setVisible(true);
    } else {
        payNode_->setVisible(true);
    }
}

void NicknameDialog::sendAndClose()
{
    // Without a center nothing is sent, yet the dialog still closes.
    if (auto owner = center()) owner->sendNicknameChange(nickname_);
    close();
}

void NicknameDialog::openRecharge()
{
    host::current().host_call_open_chongzhi_layer(RechargePage::DIAMONDS);
    // Only the payment part goes away: the dialog stays open with the typed text in its box, and a
    // further OK still compares the diamonds_ read in build.
    payNode_->setVisible(false);
}
