/*
 * Runs the investment panel on canned web replies and host player fields, and checks its labels,
 * dialogs and host calls. The investinfo.php reply sets up the plan, its currency and its
 * countdown; a press then sends invest.php, whose reply can settle a profit, replace the plan,
 * refuse, or declare the plan over. Player fields 3 and 12 hold the gold and diamonds that both
 * the stake check and the settlement use. Fields and replies have to be in place before the step
 * that reads them, and settle() lets the replies arrive.
 */
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/investment/investmentPlanLayer.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Builds a success reply; type 1 is a gold plan and type 2 a diamond plan. The default profit of
// -1 means nothing to settle. The time is a JSON value so that a test can pass it as text, and
// "min" is text beside numeric fields, so both forms have to be read.
nlohmann::json stage(int type, const nlohmann::json& time = 90061, int profit = -1, int score = 0)
{
    return {{"issuccess", "success"},
            {"type", type},
            {"time", time},
            {"score", score},
            {"profit", profit},
            {"result", {{"id", 3}, {"invest", 1000}, {"min", "1100"}, {"max", 1500}}}};
}

// The panel in a stand-in hub, as the hub holds it.
class InvestmentPlanLayerTest : public PromotionsTest {
protected:
    void SetUp() override
    {
        PromotionsTest::SetUp();
        host->setPlayerField(3, host::Value(std::int64_t{5000}));
        host->setPlayerField(12, host::Value(std::int64_t{4000}));
    }
    // Opens a fresh panel and waits for its info reply. The hub and panel pointers are
    // overwritten, so a test that opens several panels removes the old hub from the scene first.
    void open(const nlohmann::json& info, int status = 200)
    {
        answer("investinfo.php", info.dump(), status);
        hub = engine::Node::create();
        scene->addChild(hub);
        panel = investmentPlanLayer::create();
        hub->addChild(panel);
        settle();
    }
    // Presses the invest button; the invest answer is `reply`.
    void invest(const nlohmann::json& reply)
    {
        answer("invest.php", reply.dump());
        press();
        settle();
    }
    void press() const { tap(panel->findChildByName("Button_1")); }
    std::string text(const char* name) const { return panel->findChildByName<engine::ui::Text>(name)->getString(); }
    bool overShown() const { return panel->findChildByName("Image_planOver")->isVisible(); }
    // Looks only at the panel's direct children and returns the first tips dialog, or null, which
    // is how the tests state that none opened.
    std::shared_ptr<tipsDialogLayer> dialog() const
    {
        for (const auto& child : panel->getChildren()) {
            if (auto found = std::dynamic_pointer_cast<tipsDialogLayer>(child)) return found;
        }
        return nullptr;
    }
    std::int64_t field(int slot) const { return host->playerField(slot).toInt(); }
    // Counts particle systems directly under the scene. They are not children of the panel, so
    // closing the hub does not remove them.
    std::size_t showers() const
    {
        std::size_t count = 0;
        for (const auto& child : scene->getChildren()) count += std::dynamic_pointer_cast<engine::ParticleSystem>(child) ? 1 : 0;
        return count;
    }

    std::shared_ptr<engine::Node> hub;
    std::shared_ptr<investmentPlanLayer> panel;
};

TEST_F(InvestmentPlanLayerTest, ThePlanShowsItsStageAndCountsDown)
{
    open(stage(1, "90061", 50));
    EXPECT_EQ(text("Text_thisCoin"), "1000");
    EXPECT_EQ(text("Text_estimateCoinMin"), "1100");
    EXPECT_EQ(text("Text_estimateCoinMax"), "1500");
    EXPECT_EQ(text("Text_curCoinOrDiamond"), "现有金币: 5000");
    EXPECT_EQ(panel->findChildByName<engine::Sprite>("Sprite_coin2")->getImageName(), "common_coin.png");
    EXPECT_FALSE(overShown());
    // The info answer never settles, whatever its profit.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(host->callsNamed("host_call_out_bank").empty());
    EXPECT_EQ(field(3), 5000);

    // One day, one hour, one minute and one second.
    advance(1.0);
    EXPECT_EQ(text("BitmapFontLabel_day"), "1");
    EXPECT_EQ(text("BitmapFontLabel_hour"), "1");
    EXPECT_EQ(text("BitmapFontLabel_minute"), "1");
    // One tick takes 90061 to 90060, which is still 86400 + 3600 + 60, so day, hour and minute all
    // read 1.
    EXPECT_EQ(panel->t_flushData.time, 90060);
    advance(61.0);
    EXPECT_EQ(text("BitmapFontLabel_minute"), "0");
}

TEST_F(InvestmentPlanLayerTest, PastTheEndTheOverImageShowsOnEveryTick)
{
    // A time already below zero does not show the over image when the info reply arrives; the
    // first tick does. The labels then stop at 0 instead of going negative.
    open(stage(2, -5));
    EXPECT_FALSE(overShown());
    EXPECT_EQ(text("Text_curCoinOrDiamond"), "现有钻石: 4000");
    EXPECT_EQ(panel->findChildByName<engine::Sprite>("Sprite_coin1")->getImageName(), "common_diamond.png");
    advance(1.0);
    EXPECT_TRUE(overShown());
    EXPECT_EQ(text("BitmapFontLabel_day"), "0");
    EXPECT_EQ(text("BitmapFontLabel_hour"), "0");
    EXPECT_EQ(text("BitmapFontLabel_minute"), "0");
    // A success reply hides it; the next tick shows it again.
    invest(stage(2, -100));
    EXPECT_FALSE(overShown());
    advance(1.0);
    EXPECT_TRUE(overShown());
}

TEST_F(InvestmentPlanLayerTest, ThePressWaitsForTheAnswerAndForEnoughOfTheCurrency)
{
    // The panel is built by hand because open() settles, and that would deliver the info reply
    // before the first press.
    answer("investinfo.php", stage(1).dump());
    hub = engine::Node::create();
    scene->addChild(hub);
    panel = investmentPlanLayer::create();
    hub->addChild(panel);
    // The info request is out: the press only sounds.
    press();
    settle();
    EXPECT_EQ(host->callsNamed("host_play_music 4").size(), 1U);
    EXPECT_EQ(hits("invest.php"), 0);

    // Gold exactly equal to the stake invests; one below is refused.
    host->setPlayerField(3, host::Value(std::int64_t{1000}));
    invest(stage(1));
    EXPECT_EQ(hits("invest.php"), 1);
    host->setPlayerField(3, host::Value(std::int64_t{999}));
    host->clearCalls();
    // A refused press sends no request and does not block the button, so two presses give two
    // messages and two calls to open the layer.
    press();
    press();
    settle();
    EXPECT_EQ(hits("invest.php"), 1);
    EXPECT_THAT(host->callsNamed("host_call_fly_words"),
                ElementsAre("host_call_fly_words \"金币不足,请充值...\"", "host_call_fly_words \"金币不足,请充值...\""));
    EXPECT_THAT(host->callsNamed("host_call_open_chongzhi_layer"),
                ElementsAre("host_call_open_chongzhi_layer 1", "host_call_open_chongzhi_layer 1"));
    // One gold refresh, every second, whatever the plan.
    ASSERT_TRUE(panel->schedule_flushCoin.running());
    // An unchanged id after a tick shows that the same timer goes on running and was not stopped
    // and started anew.
    const auto refresh = panel->schedule_flushCoin.id();
    host->setPlayerField(3, host::Value(std::int64_t{7777}));
    advance(1.0);
    EXPECT_EQ(panel->schedule_flushCoin.id(), refresh);
    EXPECT_EQ(text("Text_curCoinOrDiamond"), "现有金币: 7777");
    EXPECT_THAT(host->callsNamed("host_call_set_userinfo 3"), ::testing::Contains("host_call_set_userinfo 3 7777"));

    // Diamonds alike, on their own page.
    invest(stage(2));
    // The press just before went out because 7777 gold covers the stake of 1000, and its reply
    // turned the plan into a diamond one. Now field 12 is what counts, and 999 is one short.
    host->setPlayerField(12, host::Value(std::int64_t{999}));
    host->clearCalls();
    press();
    settle();
    EXPECT_THAT(host->callsNamed("host_call_fly_words"), ElementsAre("host_call_fly_words \"钻石不足弹,请充值...\""));
    EXPECT_THAT(host->callsNamed("host_call_open_chongzhi_layer"), ElementsAre("host_call_open_chongzhi_layer 2"));
}

TEST_F(InvestmentPlanLayerTest, AnInvestmentIsSettledOnceInThePlansCurrency)
{
    // One row for each kind of profit. The profit is JSON because the server may send it as a
    // number or as text.
    struct Case {
        const char* what;
        int type;
        nlohmann::json profit;
        std::int64_t gold;      // after, from 5000
        std::int64_t diamonds;  // after, from 4000
        std::vector<std::string> bank;
        const char* shown;      // the dialog's amount, or none
    };
    // The dialog shows score plus profit: 1000 + 200 = 1200 for gold, 1000 + 30 = 1030 for
    // diamonds. A gold profit also makes a host_call_out_bank call, a diamond profit makes none.
    // Profits of -1, -30 and 2.5 pay nothing and open no dialog.
    const Case cases[] = {
        {"gold", 1, 200, 5200, 4000, {"host_call_out_bank 20 200"}, "1200"},
        {"gold as a text", 1, "200", 5200, 4000, {"host_call_out_bank 20 200"}, "1200"},
        {"diamonds", 2, 30, 5000, 4030, {}, "1030"},
        {"no profit", 1, -1, 5000, 4000, {}, nullptr},
        {"a negative profit", 1, -30, 5000, 4000, {}, nullptr},
        {"a fraction", 2, 2.5, 5000, 4000, {}, nullptr},
    };
    for (const auto& c : cases) {
        host->setPlayerField(3, host::Value(std::int64_t{5000}));
        host->setPlayerField(12, host::Value(std::int64_t{4000}));
        open(stage(c.type));
        // Cleared after the panel has opened, so the calls checked below come from the investment
        // alone.
        host->clearCalls();
        nlohmann::json reply = stage(c.type);
        reply["profit"] = c.profit;
        reply["score"] = 1000;
        invest(reply);
        EXPECT_EQ(host->callsNamed("host_call_out_bank"), c.bank) << c.what;
        EXPECT_EQ(field(3), c.gold) << c.what;
        EXPECT_EQ(field(4), 0) << c.what;
        EXPECT_EQ(field(12), c.diamonds) << c.what;
        if (c.shown) {
            ASSERT_NE(dialog(), nullptr) << c.what;
            // Type 201 marks a settlement dialog; a refusal uses 0. The plan's type travels along
            // as the custom parameter, and only the confirm button is offered.
            EXPECT_EQ(dialog()->g_clickConfirmType, 201) << c.what;
            EXPECT_EQ(dialog()->g_investmentGetCoin, c.shown) << c.what;
            EXPECT_EQ(dialog()->g_customParameterForNum, c.type) << c.what;
            EXPECT_FALSE(dialog()->btn_cancel->isVisible()) << c.what;
            EXPECT_EQ(host->callsNamed(c.type == 1 ? "host_play_music 1" : "host_play_music 5").size(), 1U) << c.what;
            EXPECT_EQ(showers(), c.type == 1 ? 1U : 0U) << c.what;
        } else {
            EXPECT_EQ(dialog(), nullptr) << c.what;
        }
        // The button must be free again after every outcome, paid or not.
        EXPECT_FALSE(panel->g_isClick.isOut()) << c.what;
        // Closing the hub takes the panel and its dialog along but leaves the particle systems on
        // the scene. They are removed separately, or the diamond row, which expects 0, would still
        // count those of the gold rows.
        hub->removeFromParent();
        for (const auto& child : scene->getChildren()) {
            if (std::dynamic_pointer_cast<engine::ParticleSystem>(child)) child->removeFromParent();
        }
    }
}

// In an error reply "type" is the reason, not the currency: 1 shows the result text in a dialog, 2
// shows the plan as over, and an unknown one such as 9 has no effect. None of them replaces the
// plan.
TEST_F(InvestmentPlanLayerTest, RefusalsByReason)
{
    open(stage(1));
    const auto before = panel->t_flushData;
    invest({{"issuccess", "error"}, {"type", 1}, {"result", "活动不存在"}});
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->g_clickConfirmType, 0);
    EXPECT_EQ(dialog()->g_investmentGetCoin, "活动不存在");
    EXPECT_EQ(panel->t_flushData.id, before.id);
    EXPECT_FALSE(overShown());
    // Closes this dialog, so the null checks that follow speak only for the later replies.
    tap(dialog()->btn_confirm);

    // Every stage taken, nothing left to settle: the over image only.
    invest({{"issuccess", "error"}, {"type", 2}, {"profit", -1}, {"score", 0}});
    EXPECT_TRUE(overShown());
    EXPECT_EQ(dialog(), nullptr);

    // Another reason does nothing.
    invest({{"issuccess", "error"}, {"type", 9}, {"result", "?"}});
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(panel->g_isClick.isOut());
}

TEST_F(InvestmentPlanLayerTest, TheLastStageIsSettledBeforeThePlanShowsOver)
{
    open(stage(2));
    // The plan is over, yet this reply still carries a profit, sent as text. It is paid first:
    // field 12 goes from 4000 to 4300 and the dialog shows 1000 + 300 = 1300.
    invest({{"issuccess", "error"}, {"type", 2}, {"profit", "300"}, {"score", 1000}});
    EXPECT_TRUE(overShown());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->g_investmentGetCoin, "1300");
    EXPECT_EQ(field(12), 4300);
    EXPECT_TRUE(host->callsNamed("host_call_out_bank").empty());
}

TEST_F(InvestmentPlanLayerTest, ASuccessWithoutItsFieldsChangesNothing)
{
    open(stage(1));
    host->clearCalls();
    // Every broken reply is a diamond stage sent to a gold plan. If the panel took over even part
    // of one before finding a field missing, the type or the currency label would give it away.
    nlohmann::json noResult = stage(2);
    noResult.erase("result");
    nlohmann::json noStake = stage(2);
    noStake["result"].erase("invest");
    nlohmann::json noType = stage(2);
    noType.erase("type");
    nlohmann::json textResult = stage(2);
    textResult["result"] = "ok";
    for (const auto& reply : {noResult, noStake, noType, textResult}) {
        invest(reply);
        EXPECT_EQ(panel->t_flushData.type, 1) << reply.dump();
        EXPECT_EQ(text("Text_curCoinOrDiamond"), "现有金币: 5000") << reply.dump();
        EXPECT_EQ(dialog(), nullptr) << reply.dump();
        EXPECT_FALSE(panel->g_isClick.isOut()) << reply.dump();
    }
    EXPECT_TRUE(host->callsNamed("host_call_set_userinfo").empty());
}

TEST_F(InvestmentPlanLayerTest, APressBeforeAnyPlanIsKnownIsIgnored)
{
    // Status 500 stands for a failed info request, 200 for a success that lacks the plan's fields.
    // Either way no request is out any more, so it is the absent plan that makes the press do
    // nothing, not a pending answer.
    for (int status : {500, 200}) {
        open(status == 500 ? nlohmann::json::object() : nlohmann::json{{"issuccess", "success"}}, status);
        EXPECT_FALSE(panel->g_isClick.isOut()) << status;
        press();
        settle();
        EXPECT_EQ(hits("invest.php"), 0) << status;
        EXPECT_TRUE(host->callsNamed("host_call_fly_words").empty()) << status;
        EXPECT_FALSE(panel->schedule_countdown.running()) << status;
        hub->removeFromParent();
    }
}

TEST_F(InvestmentPlanLayerTest, AnAnswerAfterTheHubClosedChangesNothing)
{
    open(stage(1));
    nlohmann::json reply = stage(1);
    reply["profit"] = 200;
    answer("invest.php", reply.dump());
    press();
    // The hub goes while the invest request is still out. The reply has a profit of 200, so
    // handling it as usual would raise field 3 to 5200, open a dialog and add a shower.
    hub->removeFromParent();
    settle();
    EXPECT_TRUE(host->callsNamed("host_call_out_bank").empty());
    EXPECT_EQ(field(3), 5000);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(showers(), 0U);
}

}  // namespace
