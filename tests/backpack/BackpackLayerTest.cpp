/*
 * Checks the backpack screen as a whole: the commands it registers and sends, how the reply to
 * command 831 becomes four pages, and what closing does to the badge and the new-item registry.
 * The tests open the screen through the fixture, feed it replies with deliver, then read the
 * screen's state and the calls recorded by the host. Order matters: a screen that has just opened
 * is still waiting and has no pages, so page and cell lookups need a delivered list first.
 */
#include "engine/LayerColor.h"
#include "src/backpack/BackpackMenu.h"
#include "src/config/RedDot.h"
#include "tests/backpack/BackpackTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using nlohmann::json;

class BackpackLayerTest : public BackpackTest {};

TEST_F(BackpackLayerTest, OpensModalAndDimmedAndAsksForTheItems)
{
    openScreen();
    // Comparing the whole vector fixes the order of the registrations and also fails on an extra
    // or repeated one.
    EXPECT_EQ(calls("registerCMDHandler"),
              (std::vector<std::string>{"registerCMDHandler 830", "registerCMDHandler 831", "registerCMDHandler 9035",
                                        "registerCMDHandler 9026"}));
    ASSERT_EQ(host->loginCommands().size(), 1u);
    EXPECT_EQ(host->loginCommands()[0], (host::RecordingHost::SentCommand{831, ""}));
    EXPECT_EQ(screen->pageAt(1), nullptr);  // no page until the list arrives
    // The dimming layer has to be the screen's first child for this lookup. Its opacity of 204 out
    // of 255 is 80 percent.
    auto dim = std::dynamic_pointer_cast<engine::LayerColor>(screen->getChildren().front());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 204);
    ASSERT_NE(screen->m_layerMenu, nullptr);
    EXPECT_FALSE(screen->m_layerMenu->isVisible());
    EXPECT_EQ(screen->m_menuRect.size, BackpackMenu::kAreaSize);

    // Modal: a touch anywhere goes no further.
    bool reached = false;
    // This listener belongs to the scene beneath the screen. Its callback records the touch and
    // claims it in one expression, so the flag can turn true only if the screen let the touch
    // through.
    auto below = engine::TouchListener::create();
    below->onTouchBegan = [&reached](const engine::Touch&) { return reached = true; };
    scene->addTouchListener(below);
    engine::Director::get().touchDispatcher().tap({10, 10});
    EXPECT_FALSE(reached);
}

TEST_F(BackpackLayerTest, ShowsTheFirstTwentyEightCellsOfThirty)
{
    std::vector<json> items;
    // A count of 1 fills one cell whatever the stack size, so 30 items make 30 cells in the model
    // while the grid stops at 28. Items 29 and 30 stay in the model without a cell on the page.
    for (int id = 1; id <= 30; ++id) items.push_back(item(id, 1));
    open(items);
    EXPECT_EQ(screen->model().m_cells.m_tempProps->size(), 30u);
    EXPECT_EQ(page()->m_tbListenerLayer.size(), 28u);
    EXPECT_EQ(page()->m_tbListenerLayer.back()->data->id, 28);
    EXPECT_EQ(page()->m_curSelLayer, cell(1));
    EXPECT_TRUE(cell(1)->isPressed());
    EXPECT_EQ(cell(29), nullptr);
    EXPECT_EQ(page()->m_index, BackpackListLayer::kRows);
    EXPECT_DOUBLE_EQ(page()->m_innerHeight, BackpackListLayer::kRows * page()->m_btnSize.height);
    // Only the page of all items is shown, and only it has a grid.
    for (int number = 2; number <= 4; ++number) {
        EXPECT_FALSE(screen->pageAt(number)->isVisible());
        EXPECT_TRUE(screen->pageAt(number)->m_tbListenerLayer.empty());
    }
}

TEST_F(BackpackLayerTest, EveryPageBuildsItsHeader)
{
    host->setPlayerField(3, 52000);
    host->setPlayerField(12, 300);
    openScreen();
    // Clearing the calls made while opening leaves only the reads caused by the list, so the exact
    // comparison below holds: fields 3 and 12 once for each of the four pages, eight reads in all.
    host->clearCalls();
    ASSERT_TRUE(deliver(831, kListReply, {{"items", json::array({item(1, 1)})}}));
    for (int number = 1; number <= 4; ++number) {
        auto ui = screen->pageAt(number)->getChildByTag(BackpackListLayer::kUiTag);
        ASSERT_NE(ui, nullptr) << number;
        EXPECT_EQ(ui, screen->pageAt(number)->layer_backpacklayer) << number;
        EXPECT_EQ(ui->findChildByName<engine::ui::Text>("goldFnt")->getString(), "52000") << number;
        EXPECT_EQ(ui->findChildByName<engine::ui::Text>("dimondFnt")->getString(), "300") << number;
        // Comparing two booleans checks both directions: the scroll view must be visible on page 1
        // and hidden on pages 2 to 4.
        EXPECT_EQ(number == 1, ui->findChildByName("ScrollView_1")->isVisible()) << number;
    }
    EXPECT_EQ(calls("host_call_get_userinfo"),
              (std::vector<std::string>{"host_call_get_userinfo 3", "host_call_get_userinfo 12",
                                        "host_call_get_userinfo 3", "host_call_get_userinfo 12",
                                        "host_call_get_userinfo 3", "host_call_get_userinfo 12",
                                        "host_call_get_userinfo 3", "host_call_get_userinfo 12"}));
}

TEST_F(BackpackLayerTest, TheListReadsEachItemsNameIconAndDescriptionFirst)
{
    host->setItemAttribute(5, 7, 1);
    openScreen();
    host->clearCalls();
    // Item 9 comes first in the reply although 7 sorts before it, so the expected order shows that
    // texts are read in reply order. Item 7 has a count of 0, so attribute 5, whether it can be
    // bought, decides if it gets a cell, and that is asked after the texts of both items.
    ASSERT_TRUE(deliver(831, kListReply, {{"items", json::array({item(9, 1), item(7, 0)})}}));
    auto catalogue = calls("host_call_get_backpackinfo");
    // Later reads, such as those for the detail panel, are cut off. If fewer than seven were made,
    // resize pads with empty strings and the comparison fails.
    catalogue.resize(7);
    EXPECT_EQ(catalogue,
              (std::vector<std::string>{"host_call_get_backpackinfo 1 9", "host_call_get_backpackinfo 2 9",
                                        "host_call_get_backpackinfo 17 9", "host_call_get_backpackinfo 1 7",
                                        "host_call_get_backpackinfo 2 7", "host_call_get_backpackinfo 17 7",
                                        "host_call_get_backpackinfo 5 7"}));
}

TEST_F(BackpackLayerTest, AnEmptyListGivesEmptyCellsAndNoSelection)
{
    open({});
    EXPECT_TRUE(page()->m_tbListenerLayer.empty());
    EXPECT_EQ(page()->m_curSelLayer, nullptr);
    // The container still gets its 28 children as empty places, while m_tbListenerLayer holds only
    // cells that carry an item.
    EXPECT_EQ(page()->m_scrollView->getInnerContainer()->getChildrenCount(), 28u);
}

TEST_F(BackpackLayerTest, MarksTheItemsTheRegistryNames)
{
    BackpackManager::getInstance().setNewPropList({"100002", "abc", ""});
    // Item 100002 has two units and a stack size of 1, so it fills cells 1 and 2, and both must
    // carry the mark. Item 100003 then lands in cell 3 without one.
    open({item(100002, 2, 0, 1), item(100003, 1)});
    ASSERT_EQ(screen->model().m_props.size(), 2u);
    EXPECT_TRUE(screen->model().m_props[0].isShowTeXiao);
    EXPECT_FALSE(screen->model().m_props[1].isShowTeXiao);
    EXPECT_TRUE(cell(1)->data->isShowTeXiao);
    EXPECT_TRUE(cell(2)->data->isShowTeXiao);
    EXPECT_FALSE(cell(3)->data->isShowTeXiao);
    // Taking '0' from each letter unchecked gives 49, 50 and 51, and 49 * 100 + 50 * 10 + 51 =
    // 5451, the id that such a reading would mark by mistake.
    EXPECT_FALSE(screen->model().findTeXiaoProp(5451));  // "abc" read as digits names no item
}

TEST_F(BackpackLayerTest, RegistrationsAfterOpeningStillMarkWhenTheListArrives)
{
    openScreen();
    // The registration falls between opening and the reply, so the marks must be looked up when
    // the list is read. A copy taken while opening would miss this item.
    BackpackManager::getInstance().setNewPropList({"100003"});
    ASSERT_TRUE(deliver(831, kListReply, {{"items", json::array({item(100003, 1)})}}));
    EXPECT_TRUE(screen->model().m_props[0].isShowTeXiao);
}

TEST_F(BackpackLayerTest, ClosingAnyWayLeavesTheBadgeOffAndTheRegistryEmpty)
{
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"close button", [this] { tap(page()->findChildByName("Button_1")); }},
        {"shop page",
         [this] {
             // The tap sends the use request, and the reply's openpage flag is what closes the
             // screen.
             tap(button("shiyongBtn"));
             deliver(830, kOptReply, {{"flag", true}, {"openpage", true}, {"mapperid", 77}});
         }},
        {"connection loss", [this] { host->breakConnection(); }},
    };
    for (const auto& [way, close] : ways) {
        open({item(100002, 1)});
        // Registering after the screen has opened switches the badge on and fills the registry, so
        // the checks below see closing undo both.
        BackpackManager::getInstance().setNewPropList({"100002"});
        close();
        EXPECT_EQ(scene->getChildByTag(BackpackLayer::kRunTag), nullptr) << way;
        EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_BB), false) << way;
        EXPECT_TRUE(BackpackManager::getInstance().getNewPropList()->empty()) << way;
        // A handler left registered would go on receiving commands for a closed screen and would
        // spill into the next round.
        EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty()) << way;
        // Dropping the fixture's reference lets the next way start with a screen of its own.
        screen.reset();
    }
}

TEST_F(BackpackLayerTest, ABackpackInsideAnotherScreenClosesAloneWithItsButton)
{
    auto holder = engine::Layer::create();
    scene->addChild(holder);
    screen = BackpackLayer::create();
    // Here the screen is added to a holder by hand instead of being run on the scene. Closing must
    // take out the screen alone and leave the holder attached to its parent.
    holder->addChild(screen, 3);
    ASSERT_TRUE(deliver(831, kListReply, {{"items", json::array({item(100002, 1)})}}));
    advance(0.3);
    tap(page()->findChildByName("Button_1"));
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(holder->getParent(), scene);
    EXPECT_EQ(calls("host_play_music"), (std::vector<std::string>{"host_play_music 2"}));
}

TEST_F(BackpackLayerTest, BuildsFromTheFirstListOnly)
{
    open({item(100002, 1)});
    // The second reply is still accepted as handled, but the model keeps the record from the
    // first. Rebuilding here would replace cells that the pages already show.
    ASSERT_TRUE(deliver(831, kListReply, {{"items", json::array({item(100003, 1), item(100004, 1)})}}));
    ASSERT_EQ(screen->model().m_props.size(), 1u);
    EXPECT_EQ(screen->model().m_props[0].id, 100002);
}

TEST_F(BackpackLayerTest, AListThatDoesNotDecodeIsLoggedAndAwaitedStill)
{
    openScreen();
    // In protobuf's wire format a byte of 0xff says that another byte follows, so the first key
    // never ends and decoding fails. The reply still counts as handled, and the screen goes on
    // waiting, which the valid list below proves.
    EXPECT_TRUE(host->deliverReply(831, "\xff\xff\xff"));
    EXPECT_TRUE(loggedContaining("831"));
    EXPECT_EQ(screen->pageAt(1), nullptr);
    ASSERT_TRUE(deliver(831, kListReply, {{"items", json::array({item(100002, 1)})}}));
    EXPECT_NE(screen->pageAt(1), nullptr);
}

TEST_F(BackpackLayerTest, WithoutAListTheScreenClosesAfterItsWaitAndKeepsTheNewItems)
{
    BackpackManager::getInstance().setNewPropList({"100002"});
    openScreen();
    // The two steps stop one second before the limit and then a tenth of a second past it, so the
    // timeout is pinned from both sides.
    advance(BackpackLayer::kListWaitSeconds - 1);
    EXPECT_NE(scene->getChildByTag(BackpackLayer::kRunTag), nullptr);
    advance(1.1);
    EXPECT_EQ(scene->getChildByTag(BackpackLayer::kRunTag), nullptr);
    // The player saw none of the marks: the registry and its badge stay.
    EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_BB), true);
    EXPECT_EQ(*BackpackManager::getInstance().getNewPropList(), (BackpackManager::PropList{"100002"}));
}

TEST_F(BackpackLayerTest, TheListedScreenStaysOpenPastTheWait)
{
    open({item(100002, 1)});
    // The wait has to end with the arrival of the list, otherwise its timer would close a screen
    // the player is using.
    advance(BackpackLayer::kListWaitSeconds + 1);
    EXPECT_NE(scene->getChildByTag(BackpackLayer::kRunTag), nullptr);
}

TEST_F(BackpackLayerTest, IgnoresOtherCommands)
{
    open({item(100002, 1)});
    // The return value tells the caller whether the screen takes the command: false for 804, and
    // true for 831 even with an empty body after the list has been read.
    EXPECT_FALSE(screen->funcReceiveServerCommand(804, "", 0));
    EXPECT_TRUE(screen->funcReceiveServerCommand(831, "", 0));
}

}  // namespace
