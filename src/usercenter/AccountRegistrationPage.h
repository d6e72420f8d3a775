#pragma once

#include "src/usercenter/UserCenterPage.h"

#include <memory>

namespace engine::ui {
class EditBox;
}

// The player center's account registration page for a guest player: an
// account name and a password typed twice, checked, confirmed and sent by
// the center (9025).
class AccountRegistrationPage : public UserCenterPage {
public:
    // Builds the page over the center's main panel; null when its layout is
    // incomplete (logged).
    static std::shared_ptr<AccountRegistrationPage> open(const std::shared_ptr<UserCenterLayer>& center);

    std::shared_ptr<engine::Node> tips5show;  // the passwords differ
    std::shared_ptr<engine::Node> tipsPanel;  // the confirmation

    using UserCenterPage::UserCenterPage;

private:
    bool build(ScreenLayout& layout) override;
    void leave();
    void checkPasswords();
    void confirm();

    std::shared_ptr<engine::ui::EditBox> accountBox_;
    std::shared_ptr<engine::ui::EditBox> passwordBox_;
    std::shared_ptr<engine::ui::EditBox> confirmBox_;
};
