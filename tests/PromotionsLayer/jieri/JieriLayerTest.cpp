/*
 * Puts the festival panel into each of its states and plays the login server's part by delivering
 * replies. An open panel sends a check on creation; the reply reveals either the claim button or
 * the claimed plate. A press sends a claim, and a granted one opens a popup and registers the item
 * at once, while the switch from button to plate waits until that popup closes. New items live in
 * the BackpackManager singleton, which all panels share.
 */
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "src/PromotionsLayer/jieri/JieriLayer.h"
#include "src/backpack/BackpackManager.h"
#include "src/config/RedDot.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "tests/support/EmptyNewItems.h"
#include "tests/support/ScreenTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCheck = JieriLayer::CMD::LOGIN_FESTIVAL_PRIZE_CHECK;
constexpr int kClaim = JieriLayer::CMD::LOGIN_FESTIVAL_PRIZE_GET;
constexpr const char* kCheckReply = "LoginServerFestivalPrize.LoginServerFestivalPrizeCheckResp";
constexpr const char* kClaimReply = "LoginServerFestivalPrize.LoginServerFestivalPrizeGetResp";

class JieriLayerTest : public ScreenTest {
protected:
    EmptyNewItems emptyNewItems;

    std::shared_ptr<JieriLayer> openPanel(int state)
    {
        auto panel = JieriLayer::create(state);
        scene->addChild(panel);
        return panel;
    }

    // An open panel whose check was granted, ready to be pressed. It uses EXPECT because the
    // ASSERT macros only work in functions that return void.
    std::shared_ptr<JieriLayer> claimable()
    {
        auto panel = openPanel(JieriLayer::kOpen);
        EXPECT_TRUE(deliver(kCheck, kCheckReply, {{"isok", true}}));
        return panel;
    }

    static std::shared_ptr<TipPopupLayer> popupOf(const JieriLayer& panel)
    {
        for (const auto& child : panel.getChildren()) {
            if (auto popup = std::dynamic_pointer_cast<TipPopupLayer>(child)) return popup;
        }
        return nullptr;
    }

    // Returns a copy, so a result already taken does not change with the manager's list.
    static std::vector<std::string> newItems() { return *BackpackManager::getInstance().getNewPropList(); }

    // Gives an empty name for a null node or one that is not a sprite, so a wrong node fails the
    // comparison instead of crashing the test.
    static std::string imageOf(const std::shared_ptr<engine::Node>& node)
    {
        auto sprite = std::dynamic_pointer_cast<engine::Sprite>(node);
        return sprite ? sprite->getImageName() : "";
    }
};

TEST_F(JieriLayerTest, EachStateShowsItsPageAndOnlyTheOpenOneAsks)
{
    struct Case {
        int state;
        std::string background;
        bool stayTuned;
        std::string intro;
    };
    // State 1 is the open one, with a claim button and no plate. States 2 and 0 show the plate,
    // each on its own background, and only 0 has a different intro. Unknown states such as 5 and
    // -1 get the images of state 2 but no plate.
    const std::vector<Case> cases = {
        {2, "roomsportddnext.png", true, "roomsportddshuangjiegao.png"},
        {1, "roomsportshuangjibg.png", false, "roomsportddshuangjiegao.png"},
        {0, "nextjieriyugaobg.png", true, "roomsportddqixigao.png"},
        {5, "roomsportddnext.png", false, "roomsportddshuangjiegao.png"},
        {-1, "roomsportddnext.png", false, "roomsportddshuangjiegao.png"},
    };
    for (const auto& c : cases) {
        // Has to come before the panel is created, since creating it is what sends the check. Only
        // state 1 may leave a command behind, and that one has an empty body.
        host->clearSentCommands();
        auto panel = openPanel(c.state);
        auto page = panel->getChildByName("festivalPage");
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(imageOf(page).ends_with("newsprotres/" + c.background)) << c.state;
        EXPECT_EQ(page->getChildByName("plate") != nullptr, c.stayTuned) << c.state;
        EXPECT_EQ(panel->lingqubutton != nullptr, c.state == 1) << c.state;
        const std::vector<host::RecordingHost::SentCommand> asked =
            c.state == 1 ? std::vector<host::RecordingHost::SentCommand>{{kCheck, ""}}
                         : std::vector<host::RecordingHost::SentCommand>{};
        EXPECT_EQ(host->loginCommands(), asked) << c.state;

        // Intro, back, intro: one intro page, shown twice.
        tap(page->getChildByName("introBtn"));
        auto intro = panel->getChildByName("introPage");
        ASSERT_NE(intro, nullptr) << c.state;
        EXPECT_TRUE(imageOf(intro).ends_with(c.intro)) << c.state;
        EXPECT_FALSE(page->isVisible());
        tap(intro->getChildByName("backBtn"));
        EXPECT_TRUE(page->isVisible());
        EXPECT_FALSE(intro->isVisible());
        tap(page->getChildByName("introBtn"));
        EXPECT_EQ(panel->getChildByName("introPage"), intro);
        EXPECT_TRUE(intro->isVisible());
        panel->removeFromParent();
    }
}

TEST_F(JieriLayerTest, WithoutTheNextFestivalsPreviewTheOverPanelStaysEmpty)
{
    // With no search paths the preview image cannot be found. The page node must still exist, but
    // without children. The paths have to be emptied before the panel is built.
    engine::Director::get().fileUtils().setSearchPaths({});
    auto panel = openPanel(JieriLayer::kOver);
    auto page = panel->getChildByName("festivalPage");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getChildren().empty());
}

TEST_F(JieriLayerTest, TheOpenStateWaitsForTheCheckThenShowsTheButtonOrThePlate)
{
    auto panel = openPanel(JieriLayer::kOpen);
    // Until the reply comes the panel shows neither outcome, and the button is disabled as well as
    // hidden.
    EXPECT_FALSE(panel->lingqubutton->isVisible());
    EXPECT_FALSE(panel->lingqubutton->isEnabled());
    EXPECT_FALSE(panel->yilingquimage->isVisible());

    ASSERT_TRUE(deliver(kCheck, kCheckReply, {{"isok", false}}));
    EXPECT_FALSE(panel->lingqubutton->isVisible());
    EXPECT_TRUE(panel->yilingquimage->isVisible());

    auto other = openPanel(JieriLayer::kOpen);
    ASSERT_TRUE(deliver(kCheck, kCheckReply, {{"isok", true}}));
    EXPECT_TRUE(other->lingqubutton->isVisible());
    EXPECT_TRUE(other->lingqubutton->isEnabled());
    EXPECT_FALSE(other->yilingquimage->isVisible());
}

TEST_F(JieriLayerTest, EveryPressSendsOneClaimAndARefusalChangesNothing)
{
    auto panel = claimable();
    host->clearSentCommands();
    // Nothing blocks the button while a claim is out, so two presses send two commands.
    tap(panel->lingqubutton);
    tap(panel->lingqubutton);
    EXPECT_EQ(host->loginCommands(), (std::vector<host::RecordingHost::SentCommand>{{kClaim, ""}, {kClaim, ""}}));

    // The refusal names an item on purpose: "isok" alone must decide, so the text may not open a
    // popup or register 1001.
    ASSERT_TRUE(deliver(kClaim, kClaimReply, {{"isok", false}, {"festival", "礼包#1001"}}));
    EXPECT_EQ(popupOf(*panel), nullptr);
    EXPECT_THAT(newItems(), IsEmpty());
    EXPECT_TRUE(panel->lingqubutton->isVisible());
    EXPECT_TRUE(panel->lingqubutton->isEnabled());
}

TEST_F(JieriLayerTest, AClaimShowsTheMessageRegistersTheItemAndMarksClaimedWhenThePopupCloses)
{
    struct Case {
        std::string festival;
        std::string message;
        std::vector<std::string> registered;
    };
    // The message is the text before the first '#', the item the text after the last one, so the
    // first row skips its middle part and registers 2001. Without a '#' the whole text serves as
    // both. An empty item, as in "礼包#", registers nothing, yet the popup still opens.
    const std::vector<Case> cases = {
        {"恭喜获得中秋礼包#中秋#2001", "恭喜获得中秋礼包", {"2001"}},
        {"3005", "3005", {"3005"}},
        {"", "", {}},
        {"礼包#", "礼包", {}},
    };
    for (const auto& c : cases) {
        // The list outlives each panel, so without this an item from the row before would still be
        // in it.
        BackpackManager::getInstance().clearNewPropList();
        host->clearCalls();
        auto panel = claimable();
        ASSERT_TRUE(deliver(kClaim, kClaimReply, {{"isok", true}, {"festival", c.festival}}));
        EXPECT_EQ(newItems(), c.registered) << c.festival;
        // The badge goes on at once, before the popup closes.
        const std::vector<std::string> badge = {"host_setRedDotStatus " + std::to_string(RED_DOT_TYPE::DT_BB) + " true"};
        // The badge call goes with a registered item; the rows that register none must not make
        // it.
        EXPECT_EQ(host->callsNamed("host_setRedDotStatus"), c.registered.empty() ? std::vector<std::string>{} : badge)
            << c.festival;
        auto popup = popupOf(*panel);
        ASSERT_NE(popup, nullptr) << c.festival;
        if (!c.message.empty()) {
            EXPECT_THAT(labelTexts(popup), ::testing::Contains(c.message));
        }
        EXPECT_TRUE(panel->lingqubutton->isVisible());

        // Closing the popup is what marks the prize as claimed; up to here the button was still
        // showing.
        tap(popup->btn_left);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_FALSE(panel->lingqubutton->isVisible());
        EXPECT_FALSE(panel->lingqubutton->isEnabled());
        EXPECT_TRUE(panel->yilingquimage->isVisible());
        panel->removeFromParent();
    }
}

TEST_F(JieriLayerTest, RepliesToAPanelWithoutAClaimPlaceDoNothing)
{
    // These states build neither button nor plate. Both replies are granted and the second names
    // an item, so a panel that handled them would open a popup or register 1001.
    for (int state : {0, 2, 9}) {
        auto panel = openPanel(state);
        ASSERT_TRUE(deliver(kCheck, kCheckReply, {{"isok", true}}));
        ASSERT_TRUE(deliver(kClaim, kClaimReply, {{"isok", true}, {"festival", "礼包#1001"}}));
        EXPECT_EQ(popupOf(*panel), nullptr) << state;
        EXPECT_THAT(newItems(), IsEmpty()) << state;
        panel->removeFromParent();
    }
}

TEST_F(JieriLayerTest, APopupClosedAfterThePanelLeftTouchesNothing)
{
    auto panel = claimable();
    ASSERT_TRUE(deliver(kClaim, kClaimReply, {{"isok", true}, {"festival", "礼包#1001"}}));
    auto popup = popupOf(*panel);
    ASSERT_NE(popup, nullptr);
    const std::weak_ptr<JieriLayer> weak = panel;
    panel->removeFromParent();
    panel.reset();
    // The popup lives on through the local pointer, so its listeners are called directly after
    // both references to the panel are gone. A listener that owned the panel would keep it alive,
    // and the check below would fail.
    popup->notifyListeners();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
