/*
 * Tests a page on the opened backpack screen: its detail panel, its two operation buttons, and how
 * its cells take touches. Item attributes and player fields are set on the host by number, the
 * screen is opened with a list, and taps are sent. The results are read from texts, notices and
 * recorded host calls. Tests that alter attributes after opening call addTips() to fill the panel
 * again.
 */
#include "engine/ClippingNode.h"
#include "engine/ui/ScrollView.h"
#include "tests/backpack/BackpackTest.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

class BackpackPageTest : public BackpackTest {
protected:
    void setAttributes(std::int64_t id, std::initializer_list<std::pair<int, host::Value>> attributes)
    {
        for (const auto& [attribute, value] : attributes) host->setItemAttribute(attribute, id, value);
    }
};

TEST_F(BackpackPageTest, TheButtonsFollowTheCatalogue)
{
    struct Case {
        int usable, buyCurrency, sellCurrency, giftable;
        std::string left, right, price;
    };
    // On the left, an item with a sell currency shows the sell title even if it can be bought. The
    // buy title needs a buy currency alone, and with neither the sell title stays. On the right,
    // use wins over giving and is also the title when neither applies. The price joins attribute 6
    // with a unit: gold for buy currency 1, diamonds for 2 and 3.
    const std::vector<Case> cases{
        {1, 0, 1, 0, "出售", "使用", "不可购买"},
        {1, 2, 0, 0, "购买", "使用", "40钻石"},
        {1, 1, 1, 0, "出售", "使用", "40金币"},  // sellable and for sale: sell
        {0, 0, 0, 1, "出售", "赠送", "不可购买"},
        {1, 0, 0, 1, "出售", "使用", "不可购买"},  // usable and giftable: use
        {0, 3, 0, 0, "购买", "使用", "40钻石"},
    };
    open({item(200001, 1)});
    for (const auto& c : cases) {
        setAttributes(200001, {{3, c.usable}, {5, c.buyCurrency}, {6, 40}, {10, c.sellCurrency}, {12, c.giftable}});
        page()->addTips(cell(1)->data);
        EXPECT_EQ(button("chushouBtn")->getTitleText(), c.left) << c.buyCurrency << c.sellCurrency;
        EXPECT_EQ(button("shiyongBtn")->getTitleText(), c.right) << c.usable << c.giftable;
        EXPECT_EQ(text("Text_9"), c.price);
    }
}

TEST_F(BackpackPageTest, TheDetailPanelShowsTheRecord)
{
    // Attribute 1 gives the name, 17 the description and 2 the picture, which is wrapped as
    // "res/icon/" + name + ".png". The level line comes from the record's itemlevel.
    setAttributes(100002, {{1, "等级礼包(5级)"}, {2, "Picture_Gift01"}, {17, "礼包内包含：2000金币"}});
    open({json{{"id", 100002}, {"count", 1}, {"type", 0}, {"stackable", 1}, {"itemlevel", 5}}});
    EXPECT_EQ(text("Text_4"), "等级礼包(5级)");
    EXPECT_EQ(text("Text_5"), "道具");
    EXPECT_EQ(text("Text_6"), "5级");
    EXPECT_EQ(text("Text_7"), "礼包内包含：2000金币");
    EXPECT_FALSE(find("Text_10")->isVisible());
    EXPECT_EQ(find<engine::ui::ImageView>("Icon_01")->getImageName(), "res/icon/Picture_Gift01.png");
}

TEST_F(BackpackPageTest, TheLevelLineReadsTheVipLevelForLevelOne)
{
    struct Case {
        int itemlevel;
        int useVip;
        std::string shown;
    };
    open({item(7, 1)});
    // Only level 1 looks at attribute 19: 0 there means no limit, and 3 shows noble level 3. Level
    // 5 shows itself even with attribute 19 at 3, and level 0 is shown as it is.
    for (const auto& c : std::vector<Case>{{1, 0, "无限制"}, {1, 3, "贵族3级"}, {5, 3, "5级"}, {0, 0, "0级"}}) {
        host->setItemAttribute(19, 7, c.useVip);
        // This record is in no list; addTips() describes whatever cell data it is handed.
        auto record = std::make_shared<PropCell>();
        record->id = 7;
        record->itemlevel = c.itemlevel;
        page()->addTips(record);
        EXPECT_EQ(text("Text_6"), c.shown) << c.itemlevel << " " << c.useVip;
    }
}

TEST_F(BackpackPageTest, LongTotalsAreDrawnSmaller)
{
    // Six digits are drawn at 0.9 and five at full size. Ten digits come to 0.5, which fits a step
    // of 0.1 for each digit beyond five.
    host->setPlayerField(3, 123456);
    host->setPlayerField(12, 12345);
    open({item(1, 1)});
    auto gold = find<engine::ui::Text>("goldFnt");
    auto diamonds = find<engine::ui::Text>("dimondFnt");
    EXPECT_EQ(gold->getString(), "123456");
    EXPECT_DOUBLE_EQ(gold->getScale(), 0.9);
    EXPECT_EQ(diamonds->getString(), "12345");
    EXPECT_DOUBLE_EQ(diamonds->getScale(), 1);
    BackpackListLayer::showTotal(*gold, 1234567890);
    EXPECT_DOUBLE_EQ(gold->getScale(), 0.5);
}

TEST_F(BackpackPageTest, HeaderButtonsOpenTheRechargePages)
{
    open({item(1, 1)});
    tap(button("Button_2"));
    tap(button("Button_3"));
    EXPECT_EQ(calls("host_call_open_chongzhi_layer"),
              (std::vector<std::string>{"host_call_open_chongzhi_layer 1", "host_call_open_chongzhi_layer 2"}));
    EXPECT_TRUE(calls("host_play_music").empty());
}

TEST_F(BackpackPageTest, SellAndUseRefuseWithTheirNotices)
{
    // The record's sell flag of 0 refuses the sale. The tap is tracked all the same, so tracking
    // does not depend on the sale being allowed.
    open({json{{"id", 300001}, {"count", 1}, {"type", 1}, {"stackable", 99}, {"sell", 0}}});
    tap(button("chushouBtn"));
    EXPECT_EQ(notices(), (std::vector<std::string>{"该物品不可出售"}));
    EXPECT_EQ(calls("host_track_event"), (std::vector<std::string>{R"(host_track_event "BAG_SELL" "")"}));
    EXPECT_TRUE(sent(830, "LoginServerPackageReq.LoginServerPackageReq").empty());
}

TEST_F(BackpackPageTest, ACellOfNothingSendsNothing)
{
    // Attribute 5 makes the item buyable, which keeps its cell visible at a count of 0. Attribute
    // 10 keeps the left button on selling instead of buying.
    host->setItemAttribute(5, 300001, 1);
    host->setItemAttribute(10, 300001, 1);
    open({json{{"id", 300001}, {"count", 0}, {"type", 1}, {"stackable", 99}, {"sell", 1}}});
    tap(button("chushouBtn"));
    tap(button("shiyongBtn"));
    EXPECT_TRUE(host->loginCommands().empty());
    EXPECT_TRUE(notices().empty());
    // Both taps were tracked, although neither led to a request or a notice.
    EXPECT_EQ(calls("host_track_event").size(), 2u);
}

TEST_F(BackpackPageTest, AnEmptiedPageRefusesBothOperations)
{
    host->setItemAttribute(1, 300001, "珍珠");
    open({json{{"id", 300001}, {"count", 1}, {"type", 1}, {"stackable", 99}, {"sell", 1}}});
    tap(button("chushouBtn"));
    // Selling the only unit empties the page, so no cell is selected for the next two taps. They
    // must answer with a notice instead of acting on the item still shown in the panel.
    ASSERT_TRUE(deliver(830, kOptReply, {{"flag", true}, {"score", 1}}));
    EXPECT_TRUE(page()->m_tbListenerLayer.empty());
    EXPECT_EQ(text("Text_4"), "珍珠");  // the panel still shows what was sold
    tap(button("chushouBtn"));
    tap(button("shiyongBtn"));
    EXPECT_EQ(notices(), (std::vector<std::string>{"没有可出售的道具", "没有可使用的道具"}));
}

TEST_F(BackpackPageTest, VipLevelsGateBuyingAndGiving)
{
    // The player's level of 2 is below the 5 asked for buying in attribute 7 and the 4 asked for
    // giving in attribute 13. Both taps play their sound but stop before tracking or opening a
    // dialog.
    host->setPlayerField(7, 2);
    setAttributes(200001, {{5, 1}, {7, 5}, {3, 0}, {12, 1}, {13, 4}});
    open({item(200001, 1)});
    tap(button("chushouBtn"));
    tap(button("shiyongBtn"));
    EXPECT_EQ(notices(), (std::vector<std::string>{"需要贵族5才可以购买！", "需要贵族4才可以赠送！"}));
    EXPECT_EQ(screen->getChildByTag(BackpackLayer::kBuyDialogTag), nullptr);
    EXPECT_EQ(screen->getChildByTag(BackpackLayer::kGiveDialogTag), nullptr);
    EXPECT_TRUE(calls("host_track_event").empty());
    EXPECT_EQ(calls("host_play_music").size(), 2u);
}

TEST_F(BackpackPageTest, ATapSelectsAndADragThatScrollsDoesNot)
{
    setAttributes(2, {{1, "second"}});
    setAttributes(3, {{1, "third"}});
    std::vector<json> items;
    // Twenty cells at four to a row make five rows, enough for the grid to scroll.
    for (int id = 1; id <= 20; ++id) items.push_back(item(id, 1));
    open(items);
    tap(cell(2));
    EXPECT_EQ(page()->m_curSelLayer, cell(2));
    EXPECT_TRUE(cell(2)->isPressed());
    EXPECT_FALSE(cell(1)->isPressed());
    EXPECT_EQ(text("Text_4"), "second");

    const auto start = cell(3)->getWorldBoundingBox();
    const engine::Vec2 from{start.midX(), start.midY()};
    auto& touches = engine::Director::get().touchDispatcher();
    touches.touchBegan(1, from);
    // The finger moves 60 away and returns to where it began. The end position alone would look
    // like a tap, so the page has to remember that it scrolled.
    touches.touchMoved(1, from + engine::Vec2{0, 60});
    touches.touchMoved(1, from);
    touches.touchEnded(1, from);
    EXPECT_EQ(page()->m_curSelLayer, cell(2));
    EXPECT_EQ(text("Text_4"), "second");
    EXPECT_TRUE(page()->m_isScroll);
}

TEST_F(BackpackPageTest, CellsScrolledOutOfViewTakeNoTaps)
{
    std::vector<json> items;
    // At four cells to a row, cell 25 is the first of row 7.
    for (int id = 1; id <= 28; ++id) items.push_back(item(id, 1));
    open(items);
    // Row 7 lies below the view until the grid is scrolled.
    tap(cell(25));
    EXPECT_EQ(page()->m_curSelLayer, cell(1));
    page()->m_scrollView->jumpToBottom();
    tap(cell(25));
    EXPECT_EQ(page()->m_curSelLayer, cell(25));
}

TEST_F(BackpackPageTest, AHiddenPageTakesItsCellsListenersAway)
{
    open({item(1, 1), item(2, 1)});
    page()->setShow(false);
    EXPECT_EQ(cell(1)->listener, nullptr);
    page()->setShow(true);
    EXPECT_NE(cell(1)->listener, nullptr);
}

TEST_F(BackpackPageTest, ACellKeptPastItsPageTakesNoTouch)
{
    open({item(1, 1), item(2, 1)});
    // The cell and its listener are held here so that they outlive the screen. The position is
    // measured before the screen goes, while the cell still has its place in the scene.
    const auto kept = cell(2);
    const auto listener = kept->listener;
    ASSERT_NE(listener, nullptr);
    const auto box = kept->getWorldBoundingBox();
    const engine::Touch touch{1, {box.midX(), box.midY()}, {box.midX(), box.midY()}, {box.midX(), box.midY()}};
    // The scene and the fixture each hold the screen, so both must let go. The listener is then
    // called directly and must cope without its page.
    screen->removeFromParent();
    screen.reset();
    EXPECT_FALSE(listener->onTouchBegan(touch));
    listener->onTouchEnded(touch);
    EXPECT_FALSE(kept->isPressed());
}

TEST_F(BackpackPageTest, TheNewItemMarkTurnsAndGoesWithATap)
{
    open({item(1, 1), item(2, 1)});
    // The mark is made and attached by hand, because neither item was registered as new.
    auto mark = page()->createTeXiao();
    auto clipping = std::dynamic_pointer_cast<engine::ClippingNode>(mark);
    ASSERT_NE(clipping, nullptr);
    EXPECT_DOUBLE_EQ(clipping->getAlphaThreshold(), 0.05);
    EXPECT_NE(clipping->getStencil(), nullptr);
    cell(2)->addChild(mark);
    const auto ring = mark->getChildren().front();
    // A quarter turn in 0.3 seconds shows that the ring's action is running. The ring is held by
    // the test, so its actions can still be counted after the tap has taken the mark off.
    advance(0.3);
    EXPECT_NEAR(ring->getRotation(), 90, 1e-6);
    tap(cell(2));
    EXPECT_EQ(cell(2)->getChildByTag(BackpackListLayer::kTeXiaoTag), nullptr);
    EXPECT_EQ(ring->getNumberOfRunningActions(), 0u);
}

}  // namespace
