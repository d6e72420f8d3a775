/*
 * Checks how the profile panel chooses a head image and what its OK button sends. The sex boxes
 * decide which six heads the numbered boxes show, a tapped box sets the head id and the big
 * picture, and a photo hook can put a delivered photo in that picture's place. Saving sends the
 * sex and head id, plus a face icon field that depends on the host's photo state, the current
 * photo and any photo delivered. Expected updates are encoded from JSON and compared with the last
 * recorded send, which the tests isolate by clearing earlier sends before they save.
 */
#include "engine/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "tests/usercenter/UserCenterFixture.h"

#include <optional>

namespace {

// The helpers compare all six boxes at once, so one assertion covers the box that changed and the
// five that must not.
class UserCenterProfileTest : public UserCenterFixture {
protected:
    // The head images shown over the six boxes.
    std::vector<std::string> boxPictures() const
    {
        std::vector<std::string> images;
        // The picture names count from 1, while `touxiangXuanzhes` is indexed from 0.
        for (int box = 1; box <= 6; ++box) {
            images.push_back(find<engine::Sprite>("touxiangXuanzhePic" + std::to_string(box))->getImageName());
        }
        return images;
    }
    std::vector<bool> selectedBoxes() const
    {
        std::vector<bool> selected;
        for (const auto& box : center->profile()->touxiangXuanzhes) selected.push_back(box.checkBox->isSelected());
        return selected;
    }
    static std::vector<std::string> heads(std::initializer_list<int> ids)
    {
        std::vector<std::string> images;
        for (int id : ids) images.push_back("icon/touxiang_" + std::to_string(id) + ".png");
        return images;
    }
    // The last profile update sent is, byte for byte, `fields` encoded: a
    // field left out is told apart from an empty one.
    void expectProfileUpdate(const nlohmann::json& fields)
    {
        const auto& sends = host->loginCommands();
        // Calling `back` on an empty list is undefined, so a missing send has to stop the helper
        // here.
        ASSERT_FALSE(sends.empty());
        EXPECT_EQ(sends.back().command, CMD::USERINFO_UPDATE_COMMONINFO);
        auto& codec = ProtobufHelper::funcGetProtobuf();
        // The same codec builds the expected bytes, so field order and number encoding agree with
        // the sent body.
        const auto expected = codec.encode(UserCenterLayer::kUpdateCommonInfoReq, fields);
        ASSERT_TRUE(expected);
        // Decoded only to make the failure message readable; the comparison itself is on bytes.
        const auto decoded = codec.decode(UserCenterLayer::kUpdateCommonInfoReq, sends.back().body);
        EXPECT_EQ(sends.back().body, *expected) << "sent " << (decoded ? decoded->toJson().dump() : "?");
    }
    // Leaves out `userFaceIcon`, which callers add when they expect it to be sent.
    static nlohmann::json baseFields(int sex, int head)
    {
        return {{"userID", 10001}, {"userNickName", "玩家10001"}, {"userGener", sex}, {"userFaceID", head}};
    }
};

TEST_F(UserCenterProfileTest, SexBoxesShowTheHeadsOfThatSexWhileTheBigPictureStays)
{
    // Set before opening: 1 in field 10 selects `nanxuanzebtn`, and the text "3" in field 9 makes
    // the big picture start with head 3.
    host->setPlayerField(10, 1);
    host->setPlayerField(9, "3");
    open();
    EXPECT_EQ(center->profile()->replaceimage->getImageName(), "icon/touxiang_3.png");
    const auto frame = center->profile()->touxiang_adddown->getContentSize();
    EXPECT_EQ(center->profile()->replaceimage->getPosition(), (engine::Vec2{frame.width / 2, frame.height / 2 + 80}));
    // Box n shows head 2n - 1 for this sex and 2n for the other, so box 4 shows 7 or 8.
    EXPECT_EQ(boxPictures(), heads({1, 3, 5, 7, 9, 11}));
    EXPECT_TRUE(center->profile()->nanxuanzebtn->isSelected());
    EXPECT_FALSE(center->profile()->nvxuanzebtn->isSelected());
    // Head 3 is among the pictures shown, yet no box starts selected: selection marks a choice
    // made in this opening.
    EXPECT_EQ(selectedBoxes(), std::vector<bool>(6, false));
    for (std::size_t i = 0; i < center->profile()->touxiangXuanzhes.size(); ++i) {
        EXPECT_EQ(center->profile()->touxiangXuanzhes[i].t_index_, static_cast<int>(i) + 1) << "each box carries its number";
    }
    auto picture = find<engine::Sprite>("touxiangXuanzhePic2");
    EXPECT_EQ(picture->getScale(), 0.83);
    EXPECT_EQ(picture->getPosition(), (center->profile()->touxiangXuanzhes[1].checkBox->getPosition() + engine::Vec2{-2, 1}));

    // Changing the sex swaps the six small pictures and leaves the big one alone, since no head
    // has been chosen yet.
    tap(center->profile()->nvxuanzebtn);
    EXPECT_EQ(boxPictures(), heads({2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(selectedBoxes(), std::vector<bool>(6, false));
    EXPECT_TRUE(center->profile()->nvxuanzebtn->isSelected());
    EXPECT_FALSE(center->profile()->nanxuanzebtn->isSelected());
    EXPECT_EQ(center->profile()->replaceimage->getImageName(), "icon/touxiang_3.png");

    // If a second tap could clear the box, neither sex would be marked while `xingbie` still held
    // one.
    tap(center->profile()->nvxuanzebtn);
    EXPECT_TRUE(center->profile()->nvxuanzebtn->isSelected()) << "a tap on the selected sex leaves it selected";
    EXPECT_EQ(center->profile()->xingbie, 0);

    host->clearSentCommands();
    tapNamed("quedingbtn");
    // Sex 0 goes out with head 3, although 3 belongs to the other row: changing the sex alone does
    // not change the head id.
    expectProfileUpdate(baseFields(0, 3));
    EXPECT_TRUE(center->isCleanedUp()) << "OK closes the center";
}

TEST_F(UserCenterProfileTest, ChoosingAHeadSelectsOneBoxAndShowsItsHeadForTheShownSex)
{
    open();
    tap(center->profile()->nvxuanzebtn);
    // Index 3 is box 4, and with this sex shown it stands for head 2 * 4 = 8.
    tap(center->profile()->touxiangXuanzhes[3].checkBox);
    EXPECT_EQ(center->profile()->tuxiangid, 8);
    EXPECT_EQ(center->profile()->replaceimage->getImageName(), "icon/touxiang_8.png");
    EXPECT_EQ(selectedBoxes(), (std::vector<bool>{false, false, false, true, false, false}));
    tap(center->profile()->touxiangXuanzhes[3].checkBox);
    EXPECT_TRUE(center->profile()->touxiangXuanzhes[3].checkBox->isSelected()) << "a tap on the chosen box leaves it chosen";

    // With the sex changed back, the same box stands for head 2 * 4 - 1 = 7.
    tap(center->profile()->nanxuanzebtn);
    tap(center->profile()->touxiangXuanzhes[3].checkBox);
    EXPECT_EQ(center->profile()->tuxiangid, 7);
}

TEST_F(UserCenterProfileTest, AChosenHeadChangesThePhotoStateOnlyWhenSaved)
{
    // Starts from photo state "1", so any early write to the host would show as a change.
    host->setPhotoState("1");
    open();
    tap(center->profile()->touxiangXuanzhes[0].checkBox);
    tapNamed("closebtn");
    EXPECT_TRUE(host->callsNamed("host_call_setzidingphoto").empty());
    EXPECT_EQ(host->photoState(), "1") << "closing without saving keeps the host's photo state";
    EXPECT_TRUE(host->callsNamed("host_send_command 804").empty());

    open();
    // Written after opening, so the save has to work with the value the host holds by then.
    host->setPlayerField(11, "http://photo/old.png");
    // Index 1 is box 2, which stands for head 3 with sex 1.
    tap(center->profile()->touxiangXuanzhes[1].checkBox);
    host->clearSentCommands();
    tapNamed("quedingbtn");
    // Choosing a built-in head turns state "1" into "2" on saving, and the existing photo is given
    // up by sending NOCUSTOM.
    EXPECT_EQ(host->photoState(), "2");
    auto fields = baseFields(1, 3);
    fields["userFaceIcon"] = "NOCUSTOM";
    expectProfileUpdate(fields);
}

TEST_F(UserCenterProfileTest, SaveSendsTheFaceIconByThePhotoState)
{
    struct Case {
        const char* state;
        host::Value currentPhoto;
        bool photoDelivered;
        // No value means that the field is left out of the message, whereas an empty string means
        // that it is sent empty.
        std::optional<std::string> icon;
    };
    // State "1" sends the delivered address, or an empty text when none came. State "2" sends
    // NOCUSTOM when the host has a current photo, and leaves the field out when that value is 0 or
    // empty. State "0" leaves it out even with a current and a delivered photo.
    const Case cases[] = {
        {"1", host::Value(0), false, ""},
        {"1", host::Value(0), true, "http://photo/new.png"},
        {"2", host::Value("http://photo/old.png"), false, "NOCUSTOM"},
        {"2", host::Value(""), true, std::nullopt},
        {"2", host::Value(0), false, std::nullopt},
        {"0", host::Value("http://photo/old.png"), true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.currentPhoto.toString());
        // State and current photo are in place before the center opens, and the delivery has to
        // follow the opening because the hook needs an open center.
        host->setPhotoState(c.state);
        host->setPlayerField(11, c.currentPhoto);
        open();
        if (c.photoDelivered) refreshimage("icon/touxiang_5.png", "http://photo/new.png");
        // Drops the request made on opening, so an update that was never sent cannot go unnoticed.
        host->clearSentCommands();
        tapNamed("quedingbtn");
        auto fields = baseFields(1, 1);
        if (c.icon) fields["userFaceIcon"] = *c.icon;
        expectProfileUpdate(fields);
        EXPECT_EQ(host->photoState(), c.state) << "the state is written back as it was";
    }
}

TEST_F(UserCenterProfileTest, HostFailingTheVersionCheckCountsAsABuiltInHead)
{
    // One version has four parts but a low number, the other has only three parts; both have to
    // fail the check.
    for (const char* version : {"0.9.0.0", "1.0.0"}) {
        SCOPED_TRACE(version);
        host->setVersion(version);
        // The binding is rebuilt after the version changes and before the center opens, so the
        // center works with the new check result.
        rebuildHostBind();
        // The host's state "1" must not count here. The center takes "2" instead, so the current
        // photo leads to NOCUSTOM and "2" is written back.
        host->setPhotoState("1");
        host->setPlayerField(11, "http://photo/old.png");
        open();
        host->clearCalls();
        host->clearSentCommands();
        tapNamed("quedingbtn");
        auto fields = baseFields(1, 1);
        fields["userFaceIcon"] = "NOCUSTOM";
        expectProfileUpdate(fields);
        EXPECT_EQ(host->callsNamed("host_call_setzidingphoto"),
                  std::vector<std::string>{"host_call_setzidingphoto \"2\""});
        // The state is not even asked for, which shows that "2" does not come from the host.
        EXPECT_TRUE(host->callsNamed("host_get_game_zidingphoto").empty());
    }
}

TEST_F(UserCenterProfileTest, PhotoHooksReachTheOpenCenter)
{
    open();
    host->clearCalls();
    loadingiconpic();
    // The hook passes on the user's ID, the same 10001 that profile updates carry.
    EXPECT_EQ(host->callsNamed("host_loadownpic"), std::vector<std::string>{"host_loadownpic 10001"});

    refreshimage("icon/touxiang_6.png", "http://photo/6.png");
    EXPECT_EQ(center->profile()->picurl, "http://photo/6.png");
    EXPECT_EQ(center->profile()->replaceimage->getParent(), center->profile()->touxiang_adddown);
    EXPECT_EQ(center->profile()->replaceimage->getScale(), 0.5);
    EXPECT_EQ(center->profile()->replaceimage->getLocalZOrder(), 100);
    // Looks for the file name only, so the check does not depend on a path in front of it.
    EXPECT_NE(center->profile()->replaceimage->getImageName().find("touxiang_6.png"), std::string::npos);
    EXPECT_EQ(center->profile()->touxiang_adddown->getChildrenCount(), 1u) << "the old picture is gone";
    // A delivered photo changes the picture and its address but leaves the chosen head id at 1.
    EXPECT_EQ(center->profile()->tuxiangid, 1);

    // Index 2 is box 3, which stands for head 2 * 3 - 1 = 5.
    tap(center->profile()->touxiangXuanzhes[2].checkBox);
    EXPECT_EQ(center->profile()->replaceimage->getImageName(), "icon/touxiang_5.png");
    EXPECT_EQ(center->profile()->replaceimage->getScale(), 0.5) << "the built-in head takes the photo's place and scale";

    // Keeps the current node, so the check below proves that the very same picture stays and not
    // an equal new one.
    const auto shown = center->profile()->replaceimage;
    refreshimage("no/such/photo.png", "http://photo/7.png");
    EXPECT_EQ(center->profile()->replaceimage, shown);
    // The address must stay with the last photo that loaded, or a save could send one whose
    // picture was never shown.
    EXPECT_EQ(center->profile()->picurl, "http://photo/6.png");
    EXPECT_TRUE(loggedContaining("refreshimage: the photo file is missing"));
}

}  // namespace
