/*
 * Opens the activity hub against scripted web replies and a recording host, then compares what the
 * hub holds with what the host was told. openWith() registers the replies, puts a new hub in the
 * scene and settles, so its callers start with the list already handled; tests that must act
 * earlier, or come in through the entry function, do these steps themselves. The checks read the
 * hub's own members: SportListData for the tabs in order, panels for the layers and m_btns for the
 * rows built at the moment. Host flags and player fields affect how tabs are built, so they are
 * set before opening.
 */
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "src/PromotionsLayer/HubPanels.h"
#include "src/PromotionsLayer/SportLayer.h"
#include "src/PromotionsLayer/SportTabButton.h"
#include "src/PromotionsLayer/investment/investmentPlanLayer.h"
#include "src/config/RedDot.h"
#include "src/entries.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class SportLayerTest : public PromotionsTest {
protected:
    // Opens the hub on an activity list of these codes, all open.
    std::shared_ptr<SportLayer> openOn(std::initializer_list<int> codes)
    {
        nlohmann::json list = nlohmann::json::array();
        // id and action carry the same code here. Lists written out further down leave id out and
        // still get their tabs, so the code comes from action.
        for (int code : codes) list.push_back({{"id", code}, {"ispass", 1}, {"action", code}, {"isopen", 1}});
        return openWith(list.dump());
    }
    std::shared_ptr<SportLayer> openWith(const std::string& body, int status = 200)
    {
        answer("getConfig.php", body, status);
        answer("getdata.php", R"({"isopen":"danger"})");
        auto hub = SportLayer::create();
        // The hub has to be in the scene when settle() brings the reply in; one removed before
        // that makes no panels.
        scene->addChild(hub);
        settle();
        return hub;
    }
    static std::vector<int> tabCodes(const SportLayer& hub)
    {
        std::vector<int> codes;
        for (const auto& entry : hub.SportListData) codes.push_back(entry.code);
        return codes;
    }
    // The codes of the panels shown; every panel of the makers' table is made.
    static std::vector<int> panelsShown(const SportLayer& hub)
    {
        // EXPECT and not ASSERT: an ASSERT macro returns without a value, so it does not compile
        // in a function that returns one.
        EXPECT_EQ(hub.panels.size(), hubPanelMakers().size());
        std::vector<int> shown;
        for (const auto& panel : hub.panels) {
            if (panel.layer->isVisible()) shown.push_back(panel.code);
        }
        return shown;
    }
    static void tapTab(const SportLayer& hub, std::size_t row)
    {
        // m_btns is keyed by row, not by code, and holds only the rows now built, so a row
        // scrolled out of view is not found. A failed ASSERT leaves this helper only; the calling
        // test goes on.
        const auto found = hub.m_btns.find(row);
        ASSERT_NE(found, hub.m_btns.end()) << "row " << row << " is not in view";
        tap(found->second->node);
    }
};

TEST_F(SportLayerTest, AsksForTheListWithBusyAround)
{
    // An ampersand, non-ASCII text and a space are characters a URL query has to escape. The
    // request is still counted under its plain path.
    host->setChannel("3001", "渠道&1");
    host->setVersion("1.0.2 beta");
    openWith("[]");
    // ElementsAre compares the whole sequence: one switch on, then one off, and no further call.
    EXPECT_THAT(host->callsNamed("host_set_wait_state"), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    EXPECT_EQ(web.hits("/www/index.php/Web/Actinfo/getConfig.php"), 1);
}

TEST_F(SportLayerTest, AListedSetGetsTabsInOrderAndTheFirstIsSelected)
{
    // 999 gets no tab and takes no row, so row 0 is 120, row 1 is 101 and row 2 is 102: the order
    // of the reply, not sorted by code.
    auto hub = openOn({120, 999, 101, 102});
    EXPECT_EQ(tabCodes(*hub), (std::vector<int>{120, 101, 102}));
    EXPECT_EQ(hub->currentclick, 120);
    EXPECT_EQ(hub->morentag, 1);
    EXPECT_EQ(panelsShown(*hub), (std::vector<int>{120}));
    EXPECT_TRUE(hub->m_btns.at(0)->isPressed());
    EXPECT_FALSE(hub->m_btns.at(1)->isPressed());
    // The rush purchase asks for its goods whether listed or not.
    EXPECT_EQ(hits("getdata.php"), 1);

    tapTab(*hub, 1);
    EXPECT_EQ(hub->currentclick, 101);
    EXPECT_EQ(panelsShown(*hub), (std::vector<int>{101}));
    EXPECT_FALSE(hub->m_btns.at(0)->isPressed());
    EXPECT_TRUE(hub->m_btns.at(1)->isPressed());
    EXPECT_EQ(hub->curSelIndex, 1U);
}

TEST_F(SportLayerTest, EmptyListsCreateThePanelsHiddenAndBadRepliesCreateNothing)
{
    // An empty array and an empty object both count as a list without entries. The panels come
    // from the makers' table and not from the list, so they are made all the same, and with no tab
    // to select none is shown.
    for (const char* body : {"[]", "{}"}) {
        auto hub = openWith(body);
        EXPECT_TRUE(hub->SportListData.empty()) << body;
        EXPECT_TRUE(panelsShown(*hub).empty()) << body;
        std::vector<int> made;
        for (const auto& panel : hub->panels) made.push_back(panel.code);
        EXPECT_EQ(made, (std::vector<int>{101, 102, 120, 121, 125, 126, 127, 128, 129})) << body;
        // The cast gives null both for a missing child and for one of another type, so one check
        // covers both.
        EXPECT_NE(std::dynamic_pointer_cast<investmentPlanLayer>(hub->getChildByTag(20000)), nullptr) << body;
        // The ticket draw stands above the others; they all stand above the tabs.
        for (const auto& panel : hub->panels) {
            EXPECT_EQ(panel.layer->getLocalZOrder(), panel.code == 121 ? 121 : 2) << panel.code;
        }
        hub->removeFromParent();
    }
    // The first body does not parse; the others parse to a scalar or null and so hold no list. The
    // hub stops before making tabs or panels, but the busy state still has to end.
    for (const char* body : {"not json", "12", "\"text\"", "null"}) {
        auto hub = openWith(body);
        EXPECT_TRUE(hub->panels.empty()) << body;
        EXPECT_EQ(hub->tabList, nullptr) << body;
        EXPECT_EQ(host->waitState(), 0) << body;
        hub->removeFromParent();
    }
    // The body alone would pass as an empty list; the status makes it a failure.
    auto failed = openWith("[]", 500);
    EXPECT_TRUE(failed->panels.empty());
}

TEST_F(SportLayerTest, ABlankFirstTabHidesEveryPanel)
{
    // These codes get a tab but have no layer among the panels. Selecting one moves currentclick
    // to it and leaves nothing to show; the hub does not go on to 101 in the second row.
    for (int code : {104, 105, 106}) {
        host->setVersion("1.0.0.0");
        rebuildHostBind();
        // Both inner lists become objects, as their elements are pairs that start with a string.
        // The outer one holds objects and not such pairs, so it becomes an array.
        nlohmann::json list = {{{"action", code}, {"isopen", 1}, {"activename", "10.01"}},
                               {{"action", 101}, {"isopen", 1}}};
        auto hub = openWith(list.dump());
        EXPECT_EQ(hub->currentclick, code);
        EXPECT_TRUE(panelsShown(*hub).empty()) << code;
        hub->removeFromParent();
    }
}

TEST_F(SportLayerTest, BadgesFollowTheirFlagsAndClearOnlyOnATap)
{
    // Flag 3 goes with the tab of 101 and flag 2 with the tab of 104; the taps on rows 0 and 2
    // clear them one at a time.
    host->setRedDotData(3, true);
    host->setRedDotData(2, true);
    nlohmann::json list = {{{"action", 101}, {"isopen", 1}},
                           {{"action", 102}, {"isopen", 1}},
                           {{"action", 104}, {"isopen", 0}, {"activename", "10.01"}}};
    // 104 is listed with isopen 0 and still gets row 2 with a badge, which the last tap below
    // relies on.
    auto hub = openWith(list.dump());
    auto rush = host->redDot(RED_DOT_TYPE::HD_XLQG);
    auto bag = host->redDot(RED_DOT_TYPE::HD_QMFD);
    auto gift = host->redDot(RED_DOT_TYPE::HD_JRLP);
    // A badge is registered whether it shows or not, so the hidden one of 102 has to be found as
    // well.
    ASSERT_TRUE(rush && bag && gift);
    EXPECT_TRUE(rush->isVisible());
    EXPECT_FALSE(bag->isVisible());
    EXPECT_TRUE(gift->isVisible());
    // The first selection shows the panel but leaves the badge and its flag.
    EXPECT_EQ(hub->currentclick, 101);
    EXPECT_TRUE(host->redDotData(3));

    host->clearCalls();
    tapTab(*hub, 1);
    EXPECT_TRUE(host->callsNamed("host_set_reddot_data").empty()) << "the lucky bag touches no flag";
    tapTab(*hub, 0);
    EXPECT_FALSE(rush->isVisible());
    EXPECT_FALSE(host->redDotData(3));
    tapTab(*hub, 2);
    EXPECT_FALSE(gift->isVisible());
    EXPECT_FALSE(host->redDotData(2));
}

TEST_F(SportLayerTest, TheLuckyCollectionTabGetsAPlainBadgeFromAHundredCollected)
{
    // 99 and 100 are the two sides of the limit. The badge can be seen only as a third child of
    // the tab, because tab->badge stays null.
    for (const std::int64_t collected : {99, 100}) {
        host->setPlayerField(14, host::Value(collected));
        auto hub = openOn({128});
        const auto& tab = hub->m_btns.at(0);
        EXPECT_EQ(tab->getChildrenCount(), collected >= 100 ? 3U : 2U) << collected;
        EXPECT_EQ(tab->badge, nullptr) << "not handed to the host";
        hub->removeFromParent();
    }
}

TEST_F(SportLayerTest, ClosingUnregistersTheTabBadgesAndSwitchesTheLobbyBadge)
{
    struct Case {
        bool flag2, flag3, flag4;
        bool lobbyBadge;
    };
    // With every flag off the lobby badge goes off. Flag 2 alone switches it on, and so do flags 3
    // and 4 together while flag 2 is off.
    const Case cases[] = {{false, false, false, false}, {true, false, false, true}, {false, false, true, true}};
    for (const auto& c : cases) {
        host->setRedDotData(2, c.flag2);
        host->setRedDotData(3, c.flag3);
        host->setRedDotData(4, c.flag4);
        auto hub = openOn({101});
        host->clearCalls();
        tap(hub->findChildByName("closeBtn"));
        EXPECT_EQ(hub->getParent(), nullptr);
        // The list has a single tab, yet four badges are unregistered: the number does not follow
        // the tabs listed.
        EXPECT_EQ(host->callsNamed("host_removeRedDot").size(), 4U);
        EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_HD), c.lobbyBadge);
        EXPECT_THAT(host->callsNamed("host_play_music"), ElementsAre("host_play_music 2"));
    }
}

TEST_F(SportLayerTest, ScrollingKeepsOnlyLiveRowsAndRebuiltBadgesReplaceTheOldOnes)
{
    host->setRedDotData(3, true);
    // Five rows fit in view, so rows 0 to 4 are built at first. 101 stands last, in row 7, to keep
    // its badge from existing before the scroll.
    auto hub = openOn({102, 120, 121, 125, 126, 127, 128, 101});
    EXPECT_EQ(hub->m_btns.size(), 5U);
    ASSERT_EQ(host->redDot(RED_DOT_TYPE::HD_XLQG), nullptr) << "row 7 is not built yet";

    hub->tabList->jumpToBottom();
    // Rows 3 to 7 are in view; the earlier ones are gone from m_btns.
    std::vector<std::size_t> rows;
    for (const auto& [row, button] : hub->m_btns) rows.push_back(row);
    EXPECT_EQ(rows, (std::vector<std::size_t>{3, 4, 5, 6, 7}));
    auto firstBadge = host->redDot(RED_DOT_TYPE::HD_XLQG);
    ASSERT_TRUE(firstBadge);
    EXPECT_TRUE(firstBadge->isVisible());
    tapTab(*hub, 7);
    EXPECT_FALSE(host->redDotData(3));

    // The jump to the top builds row 0 (102) again and the jump to the bottom row 7 (101). Those
    // are the two codes with a badge here, hence two unregister calls.
    host->clearCalls();
    hub->tabList->jumpToTop();
    hub->tabList->jumpToBottom();
    // Built again: the old badge is unregistered first and the new one reads the cleared flag.
    EXPECT_THAT(host->callsNamed("host_removeRedDot"), ElementsAre("host_removeRedDot 9", "host_removeRedDot 8"));
    auto rebuilt = host->redDot(RED_DOT_TYPE::HD_XLQG);
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, firstBadge);
    EXPECT_FALSE(rebuilt->isVisible());
    EXPECT_EQ(hub->m_type_node.size(), 2U) << "one record per badge-bearing code";
    // The scroll pressed the selected tab again, live rows only.
    EXPECT_TRUE(hub->m_btns.at(7)->isPressed());
}

TEST_F(SportLayerTest, ADragThatScrollsSelectsNothingAndATouchEndingElsewhereSelects)
{
    // Six tabs are one more than fit in view, which leaves the list room to scroll.
    auto hub = openOn({102, 120, 121, 125, 126, 127});
    auto& touches = engine::Director::get().touchDispatcher();
    const auto box = hub->m_btns.at(1)->node->getWorldBoundingBox();
    const engine::Vec2 start{box.midX(), box.midY()};
    touches.touchBegan(1, start);
    touches.touchMoved(1, {start.x, start.y + 60});
    touches.touchEnded(1, {start.x, start.y + 60});
    EXPECT_EQ(hub->currentclick, 102) << "a drag selected a tab";

    // Without a scroll (the list at its top edge cannot go further down).
    hub->tabList->jumpToTop();
    // The drag moved the rows and the jump moved them back, so the box is read afresh.
    const auto top = hub->m_btns.at(1)->node->getWorldBoundingBox();
    touches.touchBegan(2, engine::Vec2{top.midX(), top.midY()});
    // The touch ends 300 to the right of the tab's middle and still selects row 1, which is 120.
    touches.touchEnded(2, engine::Vec2{top.midX() + 300, top.midY()});
    EXPECT_EQ(hub->currentclick, 120);
}

TEST_F(SportLayerTest, AHubClosedBeforeTheListArrivesOnlyTurnsBusyOff)
{
    answer("getConfig.php", R"([{"action":101,"isopen":1}])");
    // openWith() would settle before returning, so the steps are written out here to remove the
    // hub while its request is still out. The test's own pointer keeps the hub alive for the
    // checks.
    auto hub = SportLayer::create();
    scene->addChild(hub);
    hub->removeFromParent();
    settle();
    EXPECT_TRUE(hub->panels.empty());
    EXPECT_EQ(host->waitState(), 0);
    EXPECT_EQ(hits("getdata.php"), 0);
}

TEST_F(SportLayerTest, TheEntriesOpenTheHubAndOnlyLogTheMessage)
{
    answer("getConfig.php", "[]");
    auto hub = runSportLayer("a", "b", "c");
    ASSERT_NE(std::dynamic_pointer_cast<SportLayer>(hub), nullptr);
    EXPECT_EQ(hub->getParent(), nullptr) << "the host places the hub";
    scene->addChild(hub);
    settle();
    // Counted before the call, so that a popup or other node added by setmessage() would show as a
    // difference.
    const auto children = scene->getChildrenCount();
    setmessage("1");
    EXPECT_TRUE(loggedContaining("setmessage: 1"));
    EXPECT_EQ(scene->getChildrenCount(), children);
}

}  // namespace
