#pragma once

#include "src/ui/screen/RepeatingTimer.h"
#include "src/usercenter/UserCenterPage.h"

#include <memory>
#include <string_view>

class FieldTable;
namespace engine::ui {
class Button;
class EditBox;
class Text;
}  // namespace engine::ui

// The player center's phone binding page: the number, a verification code
// (825) with a 60-second countdown before the next one, and the binding
// (826), whose reply the center handles.
class PhoneBindingPage : public UserCenterPage {
public:
    static constexpr int kCountdownSeconds = 60;

    // Builds the page on the center with the sprite sheet `sheet`; `direct`:
    // opened by the host's entry, so that its back button closes the whole
    // center. Null when its layout is incomplete (logged).
    static std::shared_ptr<PhoneBindingPage> open(const std::shared_ptr<UserCenterLayer>& center,
                                                  std::string_view sheet, bool direct);

    // Shows exactly the tip `shown` (1 to 4; 0 for none).
    void showTip(int shown) const;
    void recvVerifyCode(const FieldTable& resp);
    // The countdown's tick, every second.
    void updateyanzheng();
    void stopCountdown();

    RepeatingTimer yanzhenmashu;  // the countdown
    int baseyanzhenmashu = kCountdownSeconds;  // seconds left, 60 when idle

    std::shared_ptr<engine::Node> tips1show;  // the number is already bound
    std::shared_ptr<engine::Node> tips2show;  // the code is wrong
    std::shared_ptr<engine::Node> tips3show;  // a number of another length
    std::shared_ptr<engine::Node> tips4show;  // no number
    std::shared_ptr<engine::ui::Button> zhengchanggetbtn;
    std::shared_ptr<engine::Node> huoqvtext;          // caption for the first code
    std::shared_ptr<engine::Node> chongxinhuoqvtext;  // caption for a further code
    std::shared_ptr<engine::ui::Text> daojishishuzitext;
    std::shared_ptr<engine::Node> daojishipic;

    PhoneBindingPage(const std::shared_ptr<UserCenterLayer>& center, std::shared_ptr<engine::Node> root, bool direct);

private:
    bool build(ScreenLayout& layout) override;
    void fetchVerifyCode();
    void bindPhone();
    void back();
    void startCountdown();

    bool direct_;
    std::shared_ptr<engine::ui::EditBox> phoneBox_;
    std::shared_ptr<engine::ui::EditBox> codeBox_;
};
