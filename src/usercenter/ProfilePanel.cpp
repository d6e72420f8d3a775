/*
 * Lets the player pick a sex and one of six heads, shows the pick in one big picture and saves it
 * through the center. The head boxes keep fixed numbers; setSex redraws them for the sex shown,
 * and chooseHead turns a box number and that sex into a head id. headChosen_ tells whether a
 * built-in head or a delivered photo came last, and saveProfile derives from it the photo state
 * that goes to the host and into the profile update.
 */
#include "src/usercenter/ProfilePanel.h"

#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "host/Host.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/usercenter/HeadPicture.h"
#include "src/usercenter/ProfileFaceIcon.h"
#include "src/usercenter/UserCenterLayer.h"

namespace {

constexpr double kBigPictureRise = 80;
constexpr double kBoxPictureScale = 0.83;
constexpr engine::Vec2 kBoxPictureOffset{-2, 1};
constexpr double kPhotoScale = 0.5;
constexpr int kPhotoZOrder = 100;
constexpr const char* kBuiltInHeadState = "2";

// The custom-photo field holds a URL as text; a number there (the host's 0) is none.
std::string currentPhotoUrl()
{
    const host::Value field = host::current().host_call_get_userinfo(PlayerField::CUSTOM_PHOTO);
    return field.isNumber() ? std::string() : field.toString();
}

}  // namespace

bool ProfilePanel::build(ScreenLayout& layout)
{
    touxiang_adddown = layout.required("touxiang_adddown");
    nanxuanzebtn = layout.required<engine::ui::CheckBox>("CheckBox_2");
    nvxuanzebtn = layout.required<engine::ui::CheckBox>("CheckBox_1");
    auto quedingbtn = layout.required<engine::ui::Button>("quedingbtn");
    auto zidingyibtn = layout.required("zidingyibtn");
    std::vector<std::shared_ptr<engine::ui::CheckBox>> checkBoxes;
    for (int box = 1; box <= HeadPicture::kBoxes; ++box) {
        checkBoxes.push_back(layout.required<engine::ui::CheckBox>("touxiangXuanzhe" + std::to_string(box)));
    }
    if (!layout.complete()) return false;

    zidingyibtn->setVisible(false);
    for (const auto& checkBox : checkBoxes) {
        // The list grows by one in each pass, so its size plus one numbers the boxes from 1 to 6
        // in layout order.
        const int number = static_cast<int>(touxiangXuanzhes.size()) + 1;
        auto picture = engine::Sprite::create();
        picture->setName("touxiangXuanzhePic" + std::to_string(number));
        picture->setScale(kBoxPictureScale);
        picture->setPosition(checkBox->getPosition() + kBoxPictureOffset);
        // The picture is a sibling of its check box, one z-order higher, so it is drawn over the
        // box.
        checkBox->getParent()->addChild(picture, checkBox->getLocalZOrder() + 1);
        touxiangXuanzhes.push_back({checkBox, number, picture});
    }

    const int sex = HeadPicture::normalisedSex(playerNumber(PlayerField::SEX));
    tuxiangid = HeadPicture::normalisedId(playerNumber(PlayerField::HEAD), sex);
    replaceimage = engine::Sprite::create(HeadPicture::imageFor(tuxiangid));
    const auto frame = touxiang_adddown->getContentSize();
    replaceimage->setPosition(frame.width / 2, frame.height / 2 + kBigPictureRise);
    touxiang_adddown->addChild(replaceimage);

    for (const auto& box : touxiangXuanzhes) {
        // The handler keeps the box number, not a head id, because the sex may have changed by the
        // time the box is tapped.
        box.checkBox->addEventListener(
            bind([index = box.t_index_](ProfilePanel& panel) { panel.chooseHead(index); }));
    }
    // Every change, a tap on the selected box too, re-applies the sex: the
    // pair acts as a radio group.
    nanxuanzebtn->addEventListener(bind([](ProfilePanel& panel) { panel.setSex(HeadPicture::kMale); }));
    nvxuanzebtn->addEventListener(bind([](ProfilePanel& panel) { panel.setSex(HeadPicture::kFemale); }));
    setSex(sex);
    onClick(quedingbtn, &ProfilePanel::saveProfile);
    return true;
}

void ProfilePanel::setSex(int sex)
{
    nanxuanzebtn->setSelected(sex == HeadPicture::kMale);
    nvxuanzebtn->setSelected(sex == HeadPicture::kFemale);
    // The steps below clear the head boxes, so a tap on the sex already shown has to stop here to
    // keep the ticked head.
    if (sex == xingbie) return;
    xingbie = sex;
    // Only the small pictures follow the new sex; tuxiangid and the big picture stay as they are
    // until a head box is tapped.
    for (const auto& box : touxiangXuanzhes) {
        box.checkBox->setSelected(false);
        box.picture->setTexture(HeadPicture::imageFor(HeadPicture::idForBox(box.t_index_, sex)));
    }
}

void ProfilePanel::chooseHead(int t_index)
{
    for (const auto& box : touxiangXuanzhes) box.checkBox->setSelected(box.t_index_ == t_index);
    // The host hears of the built-in head only when the player saves.
    headChosen_ = true;
    // Box 2 gives head 3 for male (2 * 2 - 1) and head 4 for female (2 * 2 - 0).
    const int id = HeadPicture::idForBox(t_index, xingbie);
    replaceshowpic(id);
    tuxiangid = id;
}

void ProfilePanel::replaceshowpic(int headId) { replaceimage->setTexture(HeadPicture::imageFor(headId)); }

void ProfilePanel::showCustomPhoto(const std::string& fullPath, const std::string& url)
{
    picurl = url;
    // The photo now counts as the latest choice, so a save asks the host for its photo state,
    // unless a head box is tapped again first.
    headChosen_ = false;
    replaceimage->removeFromParent();
    replaceimage = engine::Sprite::create(fullPath);
    const auto frame = touxiang_adddown->getContentSize();
    replaceimage->setPosition(frame.width / 2, frame.height / 2);
    replaceimage->setScale(kPhotoScale);
    touxiang_adddown->addChild(replaceimage, kPhotoZOrder);
}

void ProfilePanel::requestOwnPhoto() { HostBind().loadownpic(playerNumber(PlayerField::USER_ID)); }

void ProfilePanel::saveProfile()
{
    auto owner = center();
    if (!owner) return;
    const std::string photoUrl = currentPhotoUrl();
    std::string state = kBuiltInHeadState;
    // After a tapped head the state stays "2" and the host is not asked. Otherwise the host's own
    // state is taken, provided the version check passes; if it fails, "2" stands as well.
    if (!headChosen_ && HostBind().version_check(hostbind::kOwnVersion)) {
        state = host::current().host_get_game_zidingphoto();
    }
    // With state "2" and no custom photo held, photoUrl is empty and the field is left out of the
    // update.
    const auto faceIcon = profileFaceIcon(state, photoUrl, picurl);
    HostBind().setzidingphoto(state);
    // The nickname is passed along just as the host holds it; this panel does not change it.
    owner->sendProfileUpdate(host::current().host_call_get_userinfo(PlayerField::NICKNAME).toString(), faceIcon);
    // Comes last, when the host has its photo state and the update has been handed to the center.
    owner->removeFromParent();
}
