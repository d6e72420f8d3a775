/*
 * Runs the rush-sale panel inside a plain node that plays its hub, with canned answers for the
 * list (getdata.php) and for a purchase (rushshop.php). Opening a panel loads the list, which
 * fills the rows and may start the countdown; tapping a row's button sends the purchase, whose
 * answer leads to a credit with a dialog, a call to the host, or nothing. The hub and panel
 * members are replaced by each open(), so a looping test must see the old hub gone before the next
 * round.
 */
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/qianggou/RushGoods.h"
#include "src/PromotionsLayer/qianggou/XianliangQianggouLayer.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// 3661 seconds are 1 hour, 1 minute and 1 second, and the second is dropped. Hours do not wrap at
// a day: 360000 / 3600 gives "100". A negative time reads as zero.
TEST(RushCountdownTextsTest, HoursAndMinutesWithALeadingZero)
{
    struct Case {
        std::int64_t seconds;
        const char* hours;
        const char* minutes;
    };
    const Case cases[] = {
        {3661, "01", "01"}, {59, "00", "00"}, {360000, "100", "00"}, {0, "00", "00"}, {-5, "00", "00"}};
    for (const auto& c : cases) {
        const auto texts = RushCountdownTexts::of(c.seconds);
        EXPECT_EQ(texts.hours, c.hours) << c.seconds;
        EXPECT_EQ(texts.minutes, c.minutes) << c.seconds;
    }
}

// One row of the list as the server sends it. The two scores differ on purpose: the amount that is
// named and credited is lastgetscore, 1000, so a mix-up with sourcegetscore would show as 800. The
// change counts give the text "(3/10)".
nlohmann::json goods(int type, double price, int status = RushGoods::kOpen, const char* pic = "qianggou_gold02")
{
    return {{"id", 40 + type},
            {"typeid", type},
            {"shopvalue", price},
            {"sourcegetscore", 800},
            {"lastgetscore", 1000},
            {"surpluschange", 3},
            {"totalchange", 10},
            {"othershopstatus", status},
            {"pic", pic}};
}

// The panel in a stand-in hub, as the hub holds it.
class XianliangQianggouLayerTest : public PromotionsTest {
protected:
    // The answer has to be in place before the panel is created, and settle() must run before rows
    // are read, since the list exists only once the reply has been handled.
    void open(const nlohmann::json& reply)
    {
        answer("getdata.php", reply.dump());
        hub = engine::Node::create();
        scene->addChild(hub);
        panel = XianliangQianggouLayer::create();
        hub->addChild(panel);
        settle();
    }
    // Gives null for a row that has no live cell, so a row out of view has to be scrolled in
    // first.
    std::shared_ptr<engine::ui::Button> rowButton(std::size_t row) const
    {
        auto cell = panel->m_innerLayer->cellAtIndex(row);
        return cell ? cell->findChildByName<engine::ui::Button>("Button_1") : nullptr;
    }
    // Looks at the panel's direct children only and returns the first dialog found, or null if
    // there is none. Tests use the null to prove that nothing was announced.
    std::shared_ptr<tipsDialogLayer> findDialog() const
    {
        for (const auto& child : panel->getChildren()) {
            if (auto found = std::dynamic_pointer_cast<tipsDialogLayer>(child)) return found;
        }
        return nullptr;
    }

    std::shared_ptr<engine::Node> hub;
    std::shared_ptr<XianliangQianggouLayer> panel;
};

TEST_F(XianliangQianggouLayerTest, ARunningRoundShowsItsGoodsAndCountsDown)
{
    // The channel name holds a space, an ampersand and Chinese characters, none of which may keep
    // the list from loading.
    host->setChannel("1", "渠道 a&b");
    // The end time is sent as a string here and as a number in other tests; both are read.
    open({{"isopen", "success"},
          {"endtime", "3661"},
          {"data", {goods(1, 6), goods(0, 0), goods(2, 0, RushGoods::kDone)}}});
    EXPECT_EQ(panel->QianggouListData.size(), 3U);
    EXPECT_EQ(panel->m_innerLayer->liveCells().size(), 3U);
    EXPECT_THAT(labelTexts(panel), ::testing::Contains("（抢购活动每天0点、12点开启，同一商品每轮限购一次）"));
    EXPECT_EQ(panel->findChildByName<engine::ui::Text>("Text_4")->getString(), "距离本轮结束：");

    auto paid = panel->m_innerLayer->cellAtIndex(0);
    EXPECT_EQ(paid->findChildByName<engine::ui::Text>("price")->getString(), "6元");
    EXPECT_TRUE(paid->findChildByName("coinNuma")->isVisible());
    EXPECT_EQ(paid->findChildByName<engine::ui::Text>("giftNum")->getString(), "(3/10)");
    EXPECT_EQ(rowButton(0)->getTitleText(), "抢购");
    // A price of 0 makes the row free: the price's coin and line are hidden and the button offers
    // to claim instead of to buy.
    auto free = panel->m_innerLayer->cellAtIndex(1);
    EXPECT_FALSE(free->findChildByName("coinNuma")->isVisible());
    EXPECT_FALSE(free->findChildByName("line")->isVisible());
    EXPECT_EQ(rowButton(1)->getTitleText(), "领取");
    EXPECT_EQ(rowButton(2)->getTitleText(), "已领取");
    EXPECT_FALSE(rowButton(2)->isEnabled());

    // One second later 3660 seconds are left, which is still 1 hour and 1 minute.
    advance(1.0);
    EXPECT_EQ(panel->hourlabel->getString(), "01");
    EXPECT_EQ(panel->minutelabel->getString(), "01");
}

// An end time of 2 reloads the list after two ticks. 0 and -30 do so at the first tick, not at
// once. With the field absent or not a number the timer does not start, so no reload follows.
TEST_F(XianliangQianggouLayerTest, TheListReloadsWhenTheTimeLeftIsAtMostZero)
{
    struct Case {
        nlohmann::json endtime;
        int reloadAfterSeconds;  // 0: never
    };
    const Case cases[] = {{2, 2}, {0, 1}, {-30, 1}, {nullptr, 0}, {"soon", 0}};
    for (const auto& c : cases) {
        nlohmann::json reply = {{"isopen", "error"}};
        // A null case leaves the field out of the reply altogether.
        if (!c.endtime.is_null()) reply["endtime"] = c.endtime;
        open(reply);
        const int before = hits("getdata.php");
        // The extra 0.05 seconds carries the clock just past the tick that reloads, yet not as far
        // as the next reload, so exactly one more request is expected. The cases without a reload
        // wait 5 seconds.
        advance(c.reloadAfterSeconds == 0 ? 5.0 : c.reloadAfterSeconds + 0.05);
        settle();
        EXPECT_EQ(hits("getdata.php"), before + (c.reloadAfterSeconds == 0 ? 0 : 1)) << c.endtime.dump();
        // The reload receives the same reply again, so a timer that caused it is running once more
        // by now.
        EXPECT_EQ(panel->dingshiqiflag.running(), c.reloadAfterSeconds != 0) << c.endtime.dump();
        hub->removeFromParent();
    }
}

TEST_F(XianliangQianggouLayerTest, AnUnknownStateLeavesTheCountdownAndTheNoteOnly)
{
    open({{"isopen", "maybe"}, {"endtime", 100}});
    EXPECT_EQ(panel->m_innerLayer, nullptr);
    EXPECT_FALSE(panel->dingshiqiflag.running());
    EXPECT_EQ(panel->getChildrenCount(), 2U);
}

// The price decides the path and the type decides the goods. Type 2 at price 0 is credited
// directly, while type 2 at price 6 goes to the host with kind 9. Types 0 and 1 give 金币, types 2
// and 3 give 钻石, and only type 3 is bought with kind 10.
TEST_F(XianliangQianggouLayerTest, FreeGoodsAreCreditedAndPaidGoodsGoToTheHostByType)
{
    struct Case {
        int type;
        double price;
        const char* label;
        int field;  // credited field, 0 for a paid purchase
        int kind;
    };
    const Case cases[] = {{0, 0, "1000金币", 3, 0},
                          {2, 0, "1000钻石", 12, 0},
                          {1, 6, "1000金币", 0, 9},
                          {3, 30, "1000钻石", 0, 10},
                          {2, 6, "1000钻石", 0, 9}};
    for (const auto& c : cases) {
        // Both balances are reset for each case because an earlier free item has already raised
        // one of them.
        host->setPlayerField(3, host::Value(std::int64_t{500}));
        host->setPlayerField(12, host::Value(std::int64_t{20}));
        open({{"isopen", "success"}, {"endtime", 600}, {"data", {goods(c.type, c.price)}}});
        answer("rushshop.php", R"({"issuccess":"success","msg":""})");
        // Clears what opening the panel called, so the purchase calls checked below come from the
        // tap alone.
        host->clearCalls();
        tap(rowButton(0));
        settle();
        EXPECT_EQ(hits("rushshop.php") > 0, true);
        if (c.field != 0) {
            auto shown = findDialog();
            ASSERT_NE(shown, nullptr) << c.type;
            EXPECT_EQ(shown->g_investmentGetCoin, std::string("成功获得") + c.label + "!");
            EXPECT_EQ(shown->g_clickConfirmType, 302);
            // Field 3 goes from 500 to 1500, or field 12 from 20 to 1020. The line after it checks
            // that the other balance was left alone.
            EXPECT_EQ(host->playerField(c.field).toInt(), (c.field == 3 ? 500 : 20) + 1000) << c.type;
            EXPECT_EQ(host->playerField(c.field == 3 ? 12 : 3).toInt(), c.field == 3 ? 20 : 500);
            // For free goods the hub stays until the dialog is confirmed; without this tap the
            // check after the branch would fail.
            tap(shown->btn_confirm);
        } else {
            EXPECT_THAT(host->callsNamed("host_call_promotions_purchase"),
                        ElementsAre(::testing::HasSubstr(std::string("\"") + c.label + "\"")));
            EXPECT_THAT(host->callsNamed("host_call_promotions_purchase")[0],
                        ::testing::EndsWith(" 7 \"1,2,3,4\" " + std::to_string(c.kind) + " \"\""));
            EXPECT_EQ(findDialog(), nullptr);
        }
        // Either way the hub is closed, at once or by the dialog.
        EXPECT_EQ(hub->getParent(), nullptr) << c.type;
    }
}

// Two ways for a purchase to fail. An "error" answer is a decision by the server and gets a
// dialog; a status of 500 is no answer at all, so there is no dialog and no purchase, and the hub
// stays open.
TEST_F(XianliangQianggouLayerTest, SoldOutAnswersShowTheirDialogAndFailuresChangeNothing)
{
    open({{"isopen", "success"}, {"endtime", 600}, {"data", {goods(1, 6)}}});
    answer("rushshop.php", R"({"issuccess":"error"})");
    tap(rowButton(0));
    settle();
    ASSERT_NE(findDialog(), nullptr);
    EXPECT_EQ(findDialog()->g_investmentGetCoin, "该商品已经被抢购完毕");
    // Removed so that the null check after the second tap speaks for that tap only.
    findDialog()->removeFromParent();

    answer("rushshop.php", "oops", 500);
    host->clearCalls();
    tap(rowButton(0));
    settle();
    EXPECT_EQ(findDialog(), nullptr);
    EXPECT_TRUE(host->callsNamed("host_call_promotions_purchase").empty());
    EXPECT_NE(hub->getParent(), nullptr);
}

TEST_F(XianliangQianggouLayerTest, AReplyAfterTheHubClosedChangesNothing)
{
    open({{"isopen", "success"}, {"endtime", 600}, {"data", {goods(0, 0)}}});
    answer("rushshop.php", R"({"issuccess":"success"})");
    tap(rowButton(0));
    // The request is already out when the hub goes, so its success arrives for a closed panel.
    // Calls are cleared after the removal, leaving only what the late reply might cause.
    hub->removeFromParent();
    host->clearCalls();
    settle();
    EXPECT_TRUE(host->callsNamed("host_call_set_userinfo").empty());
    EXPECT_EQ(findDialog(), nullptr);
}

TEST_F(XianliangQianggouLayerTest, APictureNameIsAFrameOnly)
{
    // The picture name is looked up with ".png" added, as a frame and not as a path. An unknown
    // name is logged and the row falls back to qianggou_gold01.png.
    open({{"isopen", "success"}, {"endtime", 600}, {"data", {goods(1, 6, RushGoods::kOpen, "../../secret")}}});
    auto picture = panel->m_innerLayer->cellAtIndex(0)->findChildByName<engine::Sprite>("giftImg");
    EXPECT_EQ(picture->getImageName(), "qianggou_gold01.png");
    EXPECT_TRUE(loggedContaining("no picture frame \"../../secret.png\""));
}

// A sold-out row hides its button and shows the mark. An unknown state, 7, shows both, but its
// button buys nothing. A missing price or a fractional amount such as 1000.5 also makes a row
// unbuyable, so no tap here may reach rushshop.php.
TEST_F(XianliangQianggouLayerTest, RowsByStateAndUnbuyableRows)
{
    auto noPrice = goods(1, 6);
    noPrice.erase("shopvalue");
    auto fractionalAmount = goods(0, 0);
    fractionalAmount["lastgetscore"] = 1000.5;
    open({{"isopen", "success"},
          {"endtime", 600},
          {"data", {goods(1, 6, RushGoods::kSoldOut), goods(1, 6, 7), noPrice, fractionalAmount}}});
    EXPECT_FALSE(rowButton(0)->isVisible());
    EXPECT_TRUE(panel->m_innerLayer->cellAtIndex(0)->findChildByName("selloff")->isVisible());
    EXPECT_TRUE(rowButton(1)->isVisible());
    EXPECT_TRUE(panel->m_innerLayer->cellAtIndex(1)->findChildByName("selloff")->isVisible());
    tap(rowButton(1));
    tap(rowButton(2));
    // The fourth row may lie below the view, and only live rows have a button to tap.
    panel->m_innerLayer->jumpToBottom();
    tap(rowButton(3));
    settle();
    EXPECT_EQ(hits("rushshop.php"), 0);
}

}  // namespace
