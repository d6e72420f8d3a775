#pragma once

#include "src/usercenter/UserCenterPage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::ui {
class EditBox;
}

// The player center's nickname dialog on the main panel: the first change
// is free, every later one costs 100 diamonds, which the login server
// charges. It decides on the changes made and the diamonds held as they
// were when it opened.
class NicknameDialog : public UserCenterPage {
public:
    static constexpr std::int64_t kChangePrice = 100;

    // Null when its layout is incomplete (logged).
    static std::shared_ptr<NicknameDialog> open(const std::shared_ptr<UserCenterLayer>& center);

    using UserCenterPage::UserCenterPage;

private:
    bool build(ScreenLayout& layout) override;
    void takeNickname();
    void sendAndClose();
    void openRecharge();

    std::int64_t changesMade_ = 0;
    std::int64_t diamonds_ = 0;
    std::string nickname_;  // taken at the last OK

    std::shared_ptr<engine::ui::EditBox> nicknameBox_;
    std::shared_ptr<engine::Node> payNode_;  // not enough diamonds
    std::shared_ptr<engine::Node> tips_;     // the cost confirmation
};
