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
    EXPECT_EQ(calls("registerCMDHandler"),
              (std::vector<std::string>{"registerCMDHandler 830", "registerCMDHandler 831", "registerCMDHandler 9035",
                                        "registerCMDHandler 9026"}));
    ASSERT_EQ(host->loginCommands().size(), 1u);
    EXPECT_EQ(host->loginCommands()[0], (host::RecordingHost::SentCommand{831, ""}));
    EXPECT_EQ(screen->pageAt(1), nullptr);  // no page until the list arrives
    auto dim = std::dynamic_pointer_cast<engine::LayerColor>(screen->getChildren().front());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 204);
    ASSERT_NE(screen->m_layerMenu, nullptr);
    EXPECT_FALSE(screen->m_layerMenu->isVisible());
    EXPECT_EQ(screen->m_menuRect.size, BackpackMenu::kAreaSize);

    // Modal: a touch anywhere goes no further.
    bool reached = false;
    auto below = engine::TouchListener::create();
    below->onTouchBegan = [&reached](const engine::Touch&) { return reached = true; };
    scene->addTouchListener(below);
    engine::Director::get().touchDispatcher().tap({10, 10});
    EXPECT_FALSE(reached);
}

TEST_F(BackpackLayerTest, ShowsTheFirstTwentyEightCellsOfThirty)
{
    std::vector<json> items;
    for (int id = 1; id <= 30; ++id) items.push_back(item(id, 1));
    open(items);
    EXPECT_EQ(screen->m_tempProps->size(), 30u);
    EXPECT_EQ(page()->m_tbListenerLayer.size(), 28u);
    EXPECT_EQ(page()->m_tbListenerLayer.back()->data->id, 28);
    EXPECT_EQ(page()->m_curSelLayer, cell(1));
    EXPECT_TRUE(cell(1)->isPressed());
    EXPECT_EQ(cell(29), nullptr);
    // Only the page of all items is shown, and only it has a grid.
    for (int number = 2; number <= 4; ++number) {
        EXPECT_FALSE(screen->pageAt(number)->isVisible());
        EXPECT_EQ(screen->pageAt(number)->m_scrollView, nullptr);
    }
}

TEST_F(BackpackLayerTest, AnEmptyListGivesEmptyCellsAndNoSelection)
{
    open({});
    EXPECT_TRUE(page()->m_tbListenerLayer.empty());
    EXPECT_EQ(page()->m_curSelLayer, nullptr);
    EXPECT_EQ(page()->m_scrollView->getInnerContainer()->getChildrenCount(), 28u);
}

TEST_F(BackpackLayerTest, MarksTheItemsTheRegistryNames)
{
    BackpackManager::getInstance().setNewPropList({"100002", "abc", ""});
    open({item(100002, 2, 0, 1), item(100003, 1)});
    ASSERT_EQ(screen->m_props.size(), 2u);
    EXPECT_TRUE(screen->m_props[0].isShowTeXiao);
    EXPECT_FALSE(screen->m_props[1].isShowTeXiao);
    EXPECT_TRUE(cell(1)->data->isShowTeXiao);
    EXPECT_TRUE(cell(2)->data->isShowTeXiao);
    EXPECT_FALSE(cell(3)->data->isShowTeXiao);
    EXPECT_FALSE(screen->findTeXiaoProp(5451));  // "abc" read as digits names no item
}

TEST_F(BackpackLayerTest, RegistrationsAfterOpeningStillMarkWhenTheListArrives)
{
    openScreen();
    BackpackManager::getInstance().setNewPropList({"100003"});
    ASSERT_TRUE(deliver(831, kListReply, {{"items", json::array({item(100003, 1)})}}));
    EXPECT_TRUE(screen->m_props[0].isShowTeXiao);
}

TEST_F(BackpackLayerTest, ClosingAnyWayLeavesTheBadgeOffAndTheRegistryEmpty)
{
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"close button", [this] { tap(page()->findChildByName("Button_1")); }},
        {"shop page",
         [this] {
             tap(button("shiyongBtn"));
             deliver(830, kOptReply, {{"flag", true}, {"openpage", true}, {"mapperid", 77}});
         }},
        {"connection loss", [this] { host->breakConnection(); }},
    };
    for (const auto& [way, close] : ways) {
        open({item(100002, 1)});
        BackpackManager::getInstance().setNewPropList({"100002"});
        close();
        EXPECT_EQ(scene->getChildByTag(BackpackLayer::kRunTag), nullptr) << way;
        EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_BB), false) << way;
        EXPECT_TRUE(BackpackManager::getInstance().getNewPropList()->empty()) << way;
        EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty()) << way;
        screen.reset();
    }
}

TEST_F(BackpackLayerTest, ABackpackInsideAnotherScreenClosesAloneWithItsButton)
{
    auto holder = engine::Layer::create();
    scene->addChild(holder);
    screen = BackpackLayer::create();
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
    ASSERT_TRUE(deliver(831, kListReply, {{"items", json::array({item(100003, 1), item(100004, 1)})}}));
    ASSERT_EQ(screen->m_props.size(), 1u);
    EXPECT_EQ(screen->m_props[0].id, 100002);
}

TEST_F(BackpackLayerTest, AListThatDoesNotDecodeIsLoggedAndAwaitedStill)
{
    openScreen();
    EXPECT_TRUE(host->deliverReply(831, "\xff\xff\xff"));
    EXPECT_TRUE(loggedContaining("831"));
    EXPECT_EQ(screen->pageAt(1), nullptr);
    ASSERT_TRUE(deliver(831, kListReply, {{"items", json::array({item(100002, 1)})}}));
    EXPECT_NE(screen->pageAt(1), nullptr);
}

TEST_F(BackpackLayerTest, WithoutAListTheScreenClosesAfterItsWait)
{
    openScreen();
    advance(BackpackLayer::kListWaitSeconds - 1);
    EXPECT_NE(scene->getChildByTag(BackpackLayer::kRunTag), nullptr);
    advance(1.1);
    EXPECT_EQ(scene->getChildByTag(BackpackLayer::kRunTag), nullptr);
    EXPECT_EQ(host->redDotStatus(RED_DOT_TYPE::DT_BB), false);
}

TEST_F(BackpackLayerTest, TheListedScreenStaysOpenPastTheWait)
{
    open({item(100002, 1)});
    advance(BackpackLayer::kListWaitSeconds + 1);
    EXPECT_NE(scene->getChildByTag(BackpackLayer::kRunTag), nullptr);
}

TEST_F(BackpackLayerTest, IgnoresOtherCommands)
{
    open({item(100002, 1)});
    EXPECT_FALSE(screen->funcReceiveServerCommand(804, "", 0));
    EXPECT_TRUE(screen->funcReceiveServerCommand(831, "", 0));
}

}  // namespace
