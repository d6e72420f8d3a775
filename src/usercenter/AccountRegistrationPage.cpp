#include "src/usercenter/AccountRegistrationPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "src/ui/screen/InputBox.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/usercenter/UserCenterLayer.h"
#include "src/usercenter/UserCenterStyle.h"

namespace {

constexpr const char* kAccountLayout = "src/usercenter/res/boundLayer.csb";
// Above the main panel (20) and the phone page (21), which are children of the same center.
constexpr int kPageZOrder = 22;

// A box centred in `background`.
std::shared_ptr<engine::ui::EditBox> boxIn(engine::Node& background, std::string name, std::string placeholder,
                                           int maxLength, bool password)
{
    // The position is in the background's own coordinates, as the box becomes its child: a
    // background of 300 by 60 puts the box at (150, 30).
    const auto size = background.getContentSize();
    auto box = makeInputBox(
        {
            .name = std::move(name),
            .size = UserCenterStyle::kInputBoxSize,
            .backgroundFrame = UserCenterStyle::kInputFrame,
            .font = UserCenterStyle::kFont,
            .fontSize = 18,
            .placeholder = std::move(placeholder),
            .maxLength = maxLength,
            .doneKey = true,
            .inputFlag = password ? engine::ui::EditBox::InputFlag::PASSWORD
                                  : engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE,
        },
        {size.width / 2, size.height / 2});
    background.addChild(box);
    return box;
}

}  // namespace

std::shared_ptr<AccountRegistrationPage> AccountRegistrationPage::open(const std::shared_ptr<UserCenterLayer>& center)
{
    return make<AccountRegistrationPage>(center, kAccountLayout);
}

bool AccountRegistrationPage::build(ScreenLayout& layout)
{
    auto closeBtn = layout.required<engine::ui::Button>("CloseBtn");
    auto accountBackground = layout.required("Idbg");
    auto passwordBackground = layout.required("passWordbg");
    auto confirmBackground = layout.required("querenbg");
    auto okBtn = layout.required<engine::ui::Button>("OkBtn");
    tips5show = layout.required("tips1show");
    tipsPanel = layout.required("tipsPanel");
    auto tipsOkBtn = layout.required<engine::ui::Button>("tipsOkBtn");
    if (!layout.complete()) return false;

    center()->addChild(root(), kPageZOrder, UserCenterLayer::TAG::BOUNDACCOUNTLAYER);
    onClick(closeBtn, &AccountRegistrationPage::leave);
    tips5show->setVisible(false);
    tipsPanel->setVisible(false);
    accountBox_ = boxIn(*accountBackground, "accountBox", "请输入账号（6-16个字符）", 16, false);
    passwordBox_ = boxIn(*passwordBackground, "passwordBox", "请输入密码（6-32个字符）", 32, true);
    confirmBox_ = boxIn(*confirmBackground, "confirmBox", "请输入密码（6-32个字符）", 32, true);
    onClick(okBtn, &AccountRegistrationPage::checkPasswords);
    onClick(tipsOkBtn, &AccountRegistrationPage::confirm);
    return true;
}

void AccountRegistrationPage::leave()
{
    // The center lets go of the page, and with it of the typed passwords.
    if (auto owner = center()) owner->closeAccountPage();
}

void AccountRegistrationPage::checkPasswords()
{
    const std::string& password = passwordBox_->getText();
    const std::string& confirmation = confirmBox_->getText();
    // With either box empty nothing changes: a tip already shown stays, and the panel does not
    // open.
    if (password.empty() || confirmation.empty()) return;
    if (password == confirmation) {
        tips5show->setVisible(false);
        tipsPanel->setVisible(true);
    } else {
        tips5show->setVisible(true);
    }
}

void AccountRegistrationPage::confirm()
{
    auto owner = center();
    if (!owner) return;
    tipsPanel->setVisible(false);
    owner->sendRegistration(accountBox_->getText(), SecretText(passwordBox_->getText()));
}
