#pragma once

#include "src/usercenter/UserCenterPage.h"

#include <memory>

class SecretText;
namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The main panel's binding panel: whether a phone number is bound, with a
// red dot while none is. Not bound, its button opens the phone page, or the
// account page for a guest; bound, it shows the masked number and its
// button opens the bound-phone view.
// The center takes it from its main panel's layout (UserCenterPage::makeOn).
class BindingPanel : public UserCenterPage {
public:
    // The bound (true) or not-bound (false) state.
    void isorbangding(bool bound);
    // The bound state, with `number` masked.
    void showBound(const SecretText& number);
    // A guest registered an account: the phone binding and its bonus are next.
    void showRegistered();
    // The red dot leaves the host's badge list with the center.
    void forgetRedDot();

    std::shared_ptr<engine::Node> Uc;  // the binding panel
    std::shared_ptr<engine::ui::Text> Text_7;
    std::shared_ptr<engine::ui::Button> nobangdingbtn;
    std::shared_ptr<engine::ui::Button> bangdingbtn;
    std::shared_ptr<engine::Node> songdouimage;
    std::shared_ptr<engine::ui::Text> shoujihaotext;
    std::shared_ptr<engine::Sprite> m_reddot;

    using UserCenterPage::UserCenterPage;

private:
    bool build(ScreenLayout& layout) override;
    void openBinding();
};
