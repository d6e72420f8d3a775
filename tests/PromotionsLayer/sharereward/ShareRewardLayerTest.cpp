/*
 * Tests the share reward panel by delivering server replies to it by hand. Opening the panel asks
 * for today's share count; the count reply builds the page with its two cards, and a press on a
 * lit card sends a claim whose reply credits the player or shows why not. The panel sits in a
 * plain node standing for its hub, so closing the hub is simply removing that node.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/sharereward/shareRewardLayer.h"
#include "src/config/PlayerField.h"
#include "tests/support/ScreenTest.h"

#include <string>
#include <vector>

namespace {

constexpr int kCount = shareRewardLayer::CMD::SHARE_COUNT;
constexpr int kClaim = shareRewardLayer::CMD::SHARE_REWARD;
constexpr const char* kCountReply = "ShareCountQueryResp.ShareCountQueryResp";
constexpr const char* kClaimReply = "ShareAddResp.ShareAddResp";

// Builds a count reply with fixed rewards, 2000 for the first card and 30 for the third-share
// card. The flags say whether a reward was already taken, and both default to no.
nlohmann::json counted(int count, bool first = false, bool third = false)
{
    return {{"todayShareCount", count}, {"firstShareAward", first}, {"thirdShareAward", third},
            {"firstType", 2},           {"firstNum", 2000},          {"thirdType", 1},
            {"thirdNum", 30}};
}

// The panel in a stand-in hub, as the hub holds it.
class ShareRewardLayerTest : public ScreenTest {
protected:
    // The balances are set before the panel exists and differ from each other, so a credit to the
    // wrong one shows in the totals.
    void SetUp() override
    {
        ScreenTest::SetUp();
        host->setPlayerField(PlayerField::GOLD, host::Value(std::int64_t{100}));
        host->setPlayerField(PlayerField::DIAMONDS, host::Value(std::int64_t{10}));
        hub = engine::Node::create();
        scene->addChild(hub);
        panel = shareRewardLayer::create();
        hub->addChild(panel);
    }
    // Asserts that somebody heard the reply. An ASSERT inside a helper leaves only the helper, so
    // the test itself goes on after a failure here.
    void count(const nlohmann::json& reply) { ASSERT_TRUE(deliver(kCount, kCountReply, reply)); }
    // The claim reply carries no card, only success and a text, so which card it settles follows
    // from the order in which the claims were sent.
    void claimed(bool success, const std::string& message = "")
    {
        ASSERT_TRUE(deliver(kClaim, kClaimReply, {{"success", success}, {"msg", message}}));
    }
    std::shared_ptr<engine::ui::Button> button(std::string_view name) const
    {
        return panel->findChildByName<engine::ui::Button>(name);
    }
    std::string card(std::string_view name) const
    {
        return panel->findChildByName<engine::ui::ImageView>(name)->getImageName();
    }
    std::vector<nlohmann::json> claims() const { return sentBodies(kClaim, "ShareAddReq.ShareAddReq"); }

    std::shared_ptr<engine::Node> hub;
    std::shared_ptr<shareRewardLayer> panel;
};

TEST_F(ShareRewardLayerTest, OpeningAsksForTheCountAndShowsNothingUntilItComes)
{
    EXPECT_EQ(host->loginCommands().front(), (host::RecordingHost::SentCommand{kCount, ""}));
    EXPECT_TRUE(host->subscribedCommands().contains(kCount));
    EXPECT_TRUE(host->subscribedCommands().contains(kClaim));
    EXPECT_TRUE(panel->getChildren().empty());
}

// The left card lights from 1 share and the right one from 3, each only while its own reward is
// untaken. A count of 4 with the first reward taken gives left off and right on. The progress text
// stops at the goal, so 5 shares read "3/3".
TEST_F(ShareRewardLayerTest, CardsFollowTheCountAndTheClaims)
{
    struct Case {
        nlohmann::json reply;
        bool leftOn;
        bool rightOn;
        const char* progress;
    };
    const Case cases[] = {
        {counted(0), false, false, "0/3"},
        {counted(1), true, false, "1/3"},
        {counted(5), true, true, "3/3"},
        {counted(4, true, false), false, true, "3/3"},
        {counted(0, true, false), false, false, "0/3"},
    };
    for (const auto& c : cases) {
        count(c.reply);
        EXPECT_EQ(button("Button_leftReceive")->isEnabled(), c.leftOn) << c.reply.dump();
        EXPECT_EQ(button("Button_leftReceive")->isBright(), c.leftOn) << c.reply.dump();
        EXPECT_EQ(card("Image_leftReward"), c.leftOn ? "share_info00.png" : "share_info01.png") << c.reply.dump();
        EXPECT_EQ(button("Button_rightReceive")->isEnabled(), c.rightOn) << c.reply.dump();
        EXPECT_EQ(card("Image_rightReward"), c.rightOn ? "share_info02.png" : "share_info03.png") << c.reply.dump();
        EXPECT_EQ(panel->findChildByName<engine::ui::Text>("Text_shareCount")->getString(), c.progress);
        EXPECT_EQ(panel->findChildByName<engine::ui::Text>("BitmapFontLabel_leftRewardScore")->getString(), "2000");
        EXPECT_EQ(panel->getChildrenCount(), 1u) << "each count reply builds the page in place of the old";
    }
}

TEST_F(ShareRewardLayerTest, ADoublePressCreditsEachRewardOnceToItsOwnCard)
{
    count(counted(3));
    // Left is pressed before right, so the first reply belongs to the left card. The third press
    // falls while the left claim is still out.
    tap(button("Button_leftReceive"));
    tap(button("Button_rightReceive"));
    tap(button("Button_leftReceive"));
    ASSERT_EQ(claims().size(), 2u) << "a card's second press while its claim is out sends nothing";
    EXPECT_EQ(claims()[0]["shareType"], 1);
    EXPECT_EQ(claims()[1]["shareType"], 2);

    // Gold goes from 100 to 2100 with the first reply and diamonds from 10 to 40 with the second.
    // Swapped replies would change the order of the two messages.
    claimed(true);
    claimed(true);
    EXPECT_EQ(host->callsNamed("host_call_fly_words"),
              (std::vector<std::string>{"host_call_fly_words \"领取成功!获得: 2000金币!\"",
                                        "host_call_fly_words \"领取成功!获得: 30钻石!\""}));
    EXPECT_EQ(host->playerField(PlayerField::GOLD).toInt(), 2100) << "gold whatever firstType says";
    EXPECT_EQ(host->playerField(PlayerField::DIAMONDS).toInt(), 40);
    EXPECT_FALSE(button("Button_leftReceive")->isEnabled());
    EXPECT_EQ(card("Image_rightReward"), "share_info03.png");

    // Both claims are settled by now. The reply is still heard, since the panel stays subscribed,
    // but there is no claim left for it to pay.
    claimed(true);
    EXPECT_EQ(host->playerField(PlayerField::GOLD).toInt(), 2100) << "a reply nobody asked for credits nothing";
}

// A refusal has to end the claim as well as show the text; if it stayed out, the card's next press
// would be swallowed as a double press.
TEST_F(ShareRewardLayerTest, ARefusedClaimShowsTheServersTextAndChangesNothing)
{
    count(counted(1));
    tap(button("Button_leftReceive"));
    claimed(false, "今日已领取");
    EXPECT_EQ(host->callsNamed("host_call_fly_words"),
              (std::vector<std::string>{"host_call_fly_words \"--分享奖励领取失败!!!--今日已领取\""}));
    EXPECT_TRUE(button("Button_leftReceive")->isEnabled());
    EXPECT_EQ(host->playerField(PlayerField::GOLD).toInt(), 100);
    tap(button("Button_leftReceive"));
    EXPECT_EQ(claims().size(), 2u) << "the player may claim again";
}

TEST_F(ShareRewardLayerTest, AReplyAfterTheHubClosedIsNotHeard)
{
    count(counted(1));
    tap(button("Button_leftReceive"));
    hub->removeFromParent();
    // Holds both when nobody hears the reply and when somebody does but the gold stays at 100. The
    // next line checks the balance in either case.
    EXPECT_FALSE(deliver(kClaim, kClaimReply, {{"success", true}}) && host->playerField(PlayerField::GOLD).toInt() != 100);
    EXPECT_EQ(host->playerField(PlayerField::GOLD).toInt(), 100);
}

}  // namespace
