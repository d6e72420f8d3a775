#pragma once

#include "src/usercenter/UserCenterPage.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}
namespace engine::ui {
class CheckBox;
}

// The main panel's sex and head controls: the big head picture, six head
// boxes showing the heads of the sex shown, the custom photo the host
// delivers, and the OK button, which saves them in one profile update and
// closes the center.
// The center takes it from its main panel's layout (UserCenterPage::makeOn).
class ProfilePanel : public UserCenterPage {
public:
    // Shows sex 1 (male) or 0 (female): its box selected and its heads on
    // the six head boxes, none chosen.
    void setSex(int sex);
    // Shows built-in head `headId` in the big picture.
    void replaceshowpic(int headId);
    // The host's fetched photo (a resolved file) replaces the big picture.
    void showCustomPhoto(const std::string& fullPath, const std::string& url);
    // Has the host fetch the player's own photo; it answers by refreshimage.
    void requestOwnPhoto();

    int xingbie = -1;  // sex shown and to be saved; -1 until the first setSex, which then draws the boxes
    int tuxiangid = 1;  // built-in head to be saved
    std::string picurl;  // URL of the custom photo delivered to this center

    std::shared_ptr<engine::Sprite> replaceimage;  // the big head picture
    std::shared_ptr<engine::Node> touxiang_adddown;
    // A head box of the main panel and what it carries.
    struct HeadBox {
        std::shared_ptr<engine::ui::CheckBox> checkBox;
        int t_index_ = 0;  // the box number, 1 to 6: with the sex shown it names the head
        std::shared_ptr<engine::Sprite> picture;  // the head of this box for the sex shown
    };
    std::vector<HeadBox> touxiangXuanzhes;
    std::shared_ptr<engine::ui::CheckBox> nanxuanzebtn;
    std::shared_ptr<engine::ui::CheckBox> nvxuanzebtn;

    using UserCenterPage::UserCenterPage;

private:
    bool build(ScreenLayout& layout) override;
    // The head box carrying `t_index` was chosen.
    void chooseHead(int t_index);
    void saveProfile();

    // A head box chosen since the last photo: the save switches the host to
    // the built-in head.
    bool headChosen_ = false;
};
