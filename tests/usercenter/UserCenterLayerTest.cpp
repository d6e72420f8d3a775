/*
 * Checks the life of the player center: what it shows and sends on opening, how replies change the
 * level display and the binding panel, which page the bind button opens, and what closing undoes.
 * The tests prepare a recording host, open the center, tap widgets or deliver replies, then read
 * widget state, the log and the host's call list. Player fields that the opening display shows are
 * set before the center opens. Where only the calls of one step matter, the recorded calls are
 * cleared just before it.
 */
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "src/LevelVIPInfo/LevelAndVIPInfo.h"
#include "src/config/RedDot.h"
#include "tests/usercenter/UserCenterFixture.h"

namespace {

using engine::ui::Text;

class UserCenterLayerTest : public UserCenterFixture {};

TEST_F(UserCenterLayerTest, OpensOnTheSceneRegistersItsCommandsAndAsksForThePlayerInfo)
{
    // Set before opening, because the name and ID labels are checked without any reply having
    // come.
    host->setPlayerField(8, "渔夫");
    host->setPlayerField(2, 4242);
    open();
    EXPECT_EQ(scene->getChildByTag(UserCenterLayer::kSceneTag), center);
    EXPECT_EQ(center->getLocalZOrder(), 100);
    EXPECT_EQ(host->callsNamed("registerCMDHandler"),
              (std::vector<std::string>{"registerCMDHandler 804", "registerCMDHandler 825", "registerCMDHandler 826",
                                        "registerCMDHandler 827", "registerCMDHandler 828",
                                        "registerCMDHandler 9025"}));
    ASSERT_EQ(host->loginCommands().size(), 1u);
    // The request goes out with an empty body. Its reply comes back under the same number, 828.
    EXPECT_EQ(host->loginCommands()[0], (host::RecordingHost::SentCommand{828, ""}));
    EXPECT_EQ(center->getChildByTag(TAG::XIUGAIPHOTOTAG), center->layer_userlayer);
    EXPECT_EQ(center->nameText->getString(), "渔夫");
    EXPECT_EQ(find<Text>("idText")->getString(), "ID:4242");
    // The experience label and the bar have nothing to show until the player info arrives.
    EXPECT_FALSE(center->dengjitextlabel->isVisible());
    EXPECT_EQ(center->pt->getPercent(), 0);
    EXPECT_FALSE(find("zidingyibtn")->isVisible());
    EXPECT_EQ(center->getScale(), 1) << "the opening bounce starts from scale 1";
    // The bounce is sampled twice: above 1.05 after 0.1 seconds, and back at exactly 1 after 0.35
    // seconds in total.
    advance(0.1);
    EXPECT_GT(center->getScale(), 1.05);
    advance(0.25);
    EXPECT_DOUBLE_EQ(center->getScale(), 1);
}

TEST_F(UserCenterLayerTest, PlayerInfoFillsLevelTitleAndBarAndTheBindingState)
{
    open();
    // 41 of 100 gives a bar of 41 percent. The empty phone number marks the player as not bound,
    // which brings out the button and its badge.
    playerInfo({{"exp", 41}, {"nextexp", 100}, {"level", 7}, {"title", "新人渔民"}, {"mobilephone", ""}});
    EXPECT_EQ(center->dengjitext->getString(), "7级");
    EXPECT_EQ(center->chenghaotext->getString(), "新人渔民");
    EXPECT_EQ(center->pt->getPercent(), 41);
    EXPECT_EQ(center->dengjitextlabel->getString(), "41/100");
    // The text is filled in, but the label stays hidden.
    EXPECT_FALSE(center->dengjitextlabel->isVisible());
    EXPECT_TRUE(center->binding()->nobangdingbtn->isVisible());
    EXPECT_TRUE(center->binding()->m_reddot->isVisible());
    EXPECT_FALSE(center->binding()->bangdingbtn->isVisible());

    // A `nextexp` of 0 cannot serve as a divisor, so the bar has to fall back to 0. The phone
    // number, now filled, turns the panel to its bound state.
    playerInfo({{"exp", 5}, {"nextexp", 0}, {"level", 8}, {"mobilephone", "13812345678"}});
    EXPECT_EQ(center->pt->getPercent(), 0) << "no next level gives an empty bar";
    EXPECT_FALSE(center->binding()->nobangdingbtn->isVisible());
    EXPECT_FALSE(center->binding()->m_reddot->isVisible());
    EXPECT_FALSE(center->binding()->songdouimage->isVisible());
    EXPECT_TRUE(center->binding()->bangdingbtn->isVisible());
    EXPECT_TRUE(center->binding()->shoujihaotext->isVisible());
    // An eleven digit number is shown as its first three and last four digits around four stars,
    // while the full number stays available through `reveal`.
    EXPECT_EQ(center->binding()->shoujihaotext->getString(), "138****5678");
    EXPECT_EQ(center->userphonehao.reveal(), "13812345678");
}

TEST_F(UserCenterLayerTest, StartStateHoldsUntilThePlayerInfoComes)
{
    open();
    // The not bound button is there from the start, but its badge waits for a reply that confirms
    // the empty number.
    EXPECT_TRUE(center->binding()->nobangdingbtn->isVisible());
    EXPECT_FALSE(center->binding()->m_reddot->isVisible());
    EXPECT_TRUE(center->binding()->songdouimage->isVisible());
    EXPECT_FALSE(center->binding()->bangdingbtn->isVisible());
    EXPECT_FALSE(center->binding()->shoujihaotext->isVisible());
    // Both bytes have the protobuf continuation bit set, so the message ends inside its first tag
    // and cannot be decoded. The badge staying hidden shows that the failed reply was not taken
    // for an empty phone number.
    host->deliverReply(CMD::LOGINSERVER_PLAYERINFO, "\xff\xff");
    EXPECT_TRUE(loggedContaining("reply 828 ignored"));
    EXPECT_FALSE(center->binding()->m_reddot->isVisible());
}

TEST_F(UserCenterLayerTest, BindingPanelFollowsPlatformAndRegisteredAccount)
{
    // The platform type is set before each opening: 0 hides the binding panel and 1 shows it.
    host->setPlatformType(0);
    open();
    EXPECT_FALSE(center->binding()->Uc->isVisible());
    center->removeFromParent();

    host->setPlatformType(1);
    open(false);
    EXPECT_TRUE(center->binding()->Uc->isVisible());
    EXPECT_EQ(center->binding()->Text_7->getString(), "账号绑定：");
    EXPECT_FALSE(center->binding()->songdouimage->isVisible());
    // For a guest, the empty number brings out the badge but not the bonus picture, so the two
    // follow different conditions.
    playerInfo({{"mobilephone", ""}});
    EXPECT_FALSE(center->binding()->songdouimage->isVisible()) << "no bonus picture before an account is registered";
    EXPECT_TRUE(center->binding()->m_reddot->isVisible());
}

TEST_F(UserCenterLayerTest, NotBoundButtonOpensRegistrationForGuestsAndThePhonePageOtherwise)
{
    open(false);
    tap(center->binding()->nobangdingbtn);
    ASSERT_NE(page(TAG::BOUNDACCOUNTLAYER), nullptr);
    EXPECT_EQ(page(TAG::BOUNDACCOUNTLAYER)->getLocalZOrder(), 22);
    EXPECT_TRUE(center->layer_userlayer->isVisible()) << "the registration page lies over the main panel";
    EXPECT_EQ(page(TAG::BANGDINGSHOUJILAYER), nullptr);
    // Closes the registration page, so the second press starts with neither page open.
    tapNamed("CloseBtn");
    EXPECT_EQ(page(TAG::BOUNDACCOUNTLAYER), nullptr);

    host->setPlayerField(15, 1);  // read at each press
    tap(center->binding()->nobangdingbtn);
    ASSERT_NE(page(TAG::BANGDINGSHOUJILAYER), nullptr);
    // Unlike the registration page, the phone page hides the main panel.
    EXPECT_FALSE(center->layer_userlayer->isVisible());
}

TEST_F(UserCenterLayerTest, BadgeIsRegisteredOnTheNotBoundButtonAndRemovedAtCleanupAlone)
{
    open();
    auto dot = host->redDot(RED_DOT_TYPE::BIND_PHONE);
    // The host holds the very node that the panel shows, not a second badge.
    ASSERT_EQ(dot, center->binding()->m_reddot);
    EXPECT_EQ(dot->getParent(), center->binding()->nobangdingbtn);
    EXPECT_EQ(dot->getLocalZOrder(), 20);
    const auto button = center->binding()->nobangdingbtn->getContentSize();
    const auto size = dot->getContentSize();
    // The badge sits near the far corner of the button, moved 5 out on both axes. A button of 100
    // by 40 with a badge of 20 by 20 gives (95, 35).
    EXPECT_EQ(dot->getPosition(),
              (engine::Vec2{button.width - size.width / 2 + 5, button.height - size.height / 2 + 5}));

    // Drops the calls made while opening, so the lists below hold only what closing does: one
    // music call and a single badge removal, with number 16.
    host->clearCalls();
    tapNamed("closebtn");
    EXPECT_TRUE(center->isCleanedUp());
    EXPECT_EQ(host->callsNamed("host_play_music"), std::vector<std::string>{"host_play_music 2"});
    EXPECT_EQ(host->callsNamed("host_removeRedDot"), std::vector<std::string>{"host_removeRedDot 16"});
}

TEST_F(UserCenterLayerTest, ClosingClearsTheGlobalSoThePhotoHooksReachNoClosedCenter)
{
    open();
    // The next opening overwrites `center`, so the older one is kept here to be closed later.
    auto first = center;
    open();
    EXPECT_EQ(usercenterLayer(), center) << "the global names the newer center";
    // Cleanup may clear the global only when it still names the closing center. Clearing it
    // regardless would cut the newer center off from the photo hooks.
    first->removeFromParent();
    EXPECT_EQ(usercenterLayer(), center) << "closing an older center leaves the newer one named";
    center->removeFromParent();
    EXPECT_EQ(usercenterLayer(), nullptr);

    // With no center open, both hooks have to log and return without asking the host for a
    // picture.
    host->clearCalls();
    loadingiconpic();
    refreshimage("icon/touxiang_2.png", "http://photo/2.png");
    EXPECT_TRUE(host->callsNamed("host_loadownpic").empty());
    EXPECT_TRUE(loggedContaining("loadingiconpic: no player center is open"));
    EXPECT_TRUE(loggedContaining("refreshimage: no player center is open"));
}

TEST_F(UserCenterLayerTest, QuestionMarkOpensTheLevelPanelAndItsCloseShowsTheMainPanelAgain)
{
    open();
    tapNamed("wenhaobtn");
    EXPECT_FALSE(center->layer_userlayer->isVisible());
    std::shared_ptr<LevelAndVIPInfo> panel;
    // The level panel is found by its type among the center's children.
    for (const auto& child : center->getChildren()) {
        if (auto found = std::dynamic_pointer_cast<LevelAndVIPInfo>(child)) panel = found;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 10000);
    EXPECT_EQ(panel->getPosition(), (engine::Vec2{568, 320}));
    tap(panel->findChildByName("closeBtn"));
    // `panel` still owns the node after it has left the center, so its cleanup state can be read.
    EXPECT_TRUE(panel->isCleanedUp());
    EXPECT_TRUE(center->layer_userlayer->isVisible());
}

TEST_F(UserCenterLayerTest, IgnoresOtherCommandsAndOnlyLogsUnbinding)
{
    open();
    // The unbinding reply has to be accepted and decoded, with the log line as the checked effect.
    ASSERT_TRUE(deliver(CMD::LOGINSERVER_DEBIND_ACCOUNT, UserCenterLayer::kAccountsDebindResp, {{"flag", true}}));
    EXPECT_TRUE(loggedContaining("player center: unbinding succeeded"));
    // 831 is not among the commands registered on opening, and false reports that the center did
    // not handle it.
    EXPECT_FALSE(center->funcReceiveServerCommand(831, "", 0));
}

TEST_F(UserCenterLayerTest, ConnectionLossClosesTheCenter)
{
    open();
    // Losing the connection has to end as closing does, with the center cleaned up and the global
    // cleared.
    host->breakConnection();
    EXPECT_TRUE(center->isCleanedUp());
    EXPECT_EQ(usercenterLayer(), nullptr);
}

}  // namespace
