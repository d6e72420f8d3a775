// The player center's account registration for a guest player: an account
// name and a password typed twice, sent with 9025.

#include "src/usercenter/UserCenterLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/net/SendRequest.h"
#include "src/ui/ShippedLayout.h"
#include "src/usercenter/UserCenterStyle.h"
#include "src/util/protobuf/FieldTable.h"

namespace {

using namespace UserCenterStyle;

constexpr const char* kAccountLayout = "src/usercenter/res/boundLayer.csb";
constexpr double kFontSize = 18;
constexpr int kPageZOrder = 22;

std::shared_ptr<engine::ui::EditBox> inputBoxIn(engine::Node& background, std::string name, std::string placeholder,
                                                int maxLength, bool password)
{
    auto box =
        engine::ui::EditBox::create(kInputBoxSize, engine::ui::Scale9Sprite::createWithSpriteFrameName(kInputFrame));
    box->setName(std::move(name));
    box->setAnchorPoint({0.5, 0.5});
    const auto size = background.getContentSize();
    box->setPosition(size.width / 2, size.height / 2);
    box->setFont(kFont, kFontSize);
    box->setPlaceholderFont(kFont, kFontSize);
    box->setPlaceHolder(std::move(placeholder));
    box->setMaxLength(maxLength);
    box->setReturnType(engine::ui::EditBox::ReturnType::DONE);
    if (password) box->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
    background.addChild(box);
    return box;
}

}  // namespace

void UserCenterLayer::boundAccount()
{
    auto root = shippedLayout(kAccountLayout);
    AccountPage page;
    page.root = root;
    auto closeBtn = layoutChild<engine::ui::Button>(*root, "CloseBtn");
    auto accountBackground = layoutChild(*root, "Idbg");
    auto passwordBackground = layoutChild(*root, "passWordbg");
    auto confirmBackground = layoutChild(*root, "querenbg");
    auto okBtn = layoutChild<engine::ui::Button>(*root, "OkBtn");
    page.tips5show = layoutChild(*root, "tips1show");
    page.tipsPanel = layoutChild(*root, "tipsPanel");
    auto tipsOkBtn = layoutChild<engine::ui::Button>(*page.tipsPanel, "tipsOkBtn");

    addChild(root, kPageZOrder, TAG::BOUNDACCOUNTLAYER);
    onClick(closeBtn, [](UserCenterLayer& center) { center.closeAccountPage(); });
    page.tips5show->setVisible(false);
    page.tipsPanel->setVisible(false);
    page.accountBox = inputBoxIn(*accountBackground, "accountBox", "请输入账号（6-16个字符）", 16, false);
    page.passwordBox = inputBoxIn(*passwordBackground, "passwordBox", "请输入密码（6-32个字符）", 32, true);
    page.confirmBox = inputBoxIn(*confirmBackground, "confirmBox", "请输入密码（6-32个字符）", 32, true);
    onClick(okBtn, [](UserCenterLayer& center) { center.checkPasswords(); });
    onClick(tipsOkBtn, [](UserCenterLayer& center) { center.sendRegistration(); });
    accountPage_ = std::move(page);
}

UserCenterLayer::AccountPage* UserCenterLayer::openAccountPage()
{
    if (accountPage_ && (accountPage_->root->isCleanedUp() || accountPage_->root->getParent().get() != this)) {
        accountPage_.reset();
    }
    return accountPage_ ? &*accountPage_ : nullptr;
}

void UserCenterLayer::closeAccountPage()
{
    if (auto* page = openAccountPage()) page->root->removeFromParent();
    // Drops the boxes, and with them the typed passwords.
    accountPage_.reset();
}

void UserCenterLayer::checkPasswords()
{
    auto* page = openAccountPage();
    if (!page) return;
    const std::string& password = page->passwordBox->getText();
    const std::string& confirmation = page->confirmBox->getText();
    if (password.empty() || confirmation.empty()) return;
    if (password == confirmation) {
        page->tips5show->setVisible(false);
        page->tipsPanel->setVisible(true);
    } else {
        page->tips5show->setVisible(true);
    }
}

void UserCenterLayer::sendRegistration()
{
    auto* page = openAccountPage();
    if (!page) return;
    auto& host = host::current();
    host.host_set_wait_state(1);
    page->tipsPanel->setVisible(false);
    account = page->accountBox->getText();
    passWord = SecretText(page->passwordBox->getText());
    registrationPending_ = sendRequest(CMD::LOGIN_SERVER_ACCOUNT_BIND, kAccountBindReq,
                                       {{"szAccounts", account}, {"szPassword", passWord.reveal()}});
    if (!registrationPending_) {
        host.host_set_wait_state(0);
        forgetRegistration();
    }
}

void UserCenterLayer::recvRegistration(const std::optional<FieldTable>& resp)
{
    // Only the center that sent the request acts on its answer.
    if (!registrationPending_) return;
    registrationPending_ = false;
    if (!resp) {
        forgetRegistration();
        return;
    }
    if ((*resp)["flag"].asString() != "SUCCESS") {
        forgetRegistration();
        showNotice("账号注册超时，请重新发送！");
        return;
    }
    auto& host = host::current();
    closeAccountPage();
    host.host_call_set_userinfo(PlayerField::ACCOUNT, host::Value(account), std::nullopt);
    host.host_call_set_userinfo(PlayerField::PASSWORD, host::Value(passWord.reveal()), std::nullopt);
    forgetRegistration();
    showNotice("恭喜您！绑定账号成功！");
    songdouimage->setVisible(true);
    Text_7->setString("手机绑定：");
    host.host_refresh_bondbtn_visible(1);
    setPlayerNumber(PlayerField::REGISTERED, 1);
}

void UserCenterLayer::forgetRegistration()
{
    account.clear();
    passWord = SecretText();
}
