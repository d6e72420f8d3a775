/*
 * Runs the plan through two requests, one reading the current stage and one investing, which share
 * flushLocalData, the gate g_isClick and the reply handler onReply. A success reply fills
 * t_flushData, and the labels, the button press and the settling of a profit all read from it.
 * init must have attached the button first, or flushLocalData sends nothing. Beside the requests,
 * one timer counts the remaining time down, and another rereads the gold balance after a press
 * that lacked gold.
 */
#include "src/PromotionsLayer/investment/investmentPlanLayer.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/HostSound.h"
#include "src/config/PlayerField.h"
#include "src/config/RechargePage.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/nodes/CoinShower.h"
#include "src/ui/screen/Notice.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "src/util/numbers/CreditAmount.h"

#include <algorithm>

namespace {

constexpr int kResultType = 201;
constexpr int kDialogZ = 1000;
constexpr int kShowerZ = 1000;
constexpr int kActivityPayout = 20;
constexpr std::int64_t kGoldParameter = 1;
constexpr std::int64_t kDiamondParameter = 2;
// The reasons a reply without success gives in its "type" field. In a success reply the same field
// names the currency instead, so a 1 there means a gold plan and not kNoActivity.
constexpr std::int64_t kNoUser = 0;
constexpr std::int64_t kNoActivity = 1;
constexpr std::int64_t kAllTaken = 2;
// A request to setCurCoinOrDiamond rather than an amount; updateFlushCoin passes the same -1.
constexpr std::int64_t kReadHostGold = -1;

std::string userId() { return std::to_string(playerNumber(PlayerField::USER_ID)); }

}  // namespace

std::shared_ptr<investmentPlanLayer> investmentPlanLayer::create() { return open<investmentPlanLayer>(); }

void investmentPlanLayer::init()
{
    ScreenLayout layout(typeName(), kLayoutFile);
    layout.required("Panel_node");
    dayLabel_ = layout.required<engine::ui::Text>("BitmapFontLabel_day");
    hourLabel_ = layout.required<engine::ui::Text>("BitmapFontLabel_hour");
    minuteLabel_ = layout.required<engine::ui::Text>("BitmapFontLabel_minute");
    thisCoin_ = layout.required<engine::ui::Text>("Text_thisCoin");
    estimateMin_ = layout.required<engine::ui::Text>("Text_estimateCoinMin");
    estimateMax_ = layout.required<engine::ui::Text>("Text_estimateCoinMax");
    // The layout counts its coin sprites from 1: index 0 takes Sprite_coin1, index 2 takes
    // Sprite_coin3.
    for (std::size_t i = 0; i < coinIcons_.size(); ++i) {
        coinIcons_[i] = layout.required<engine::Sprite>("Sprite_coin" + std::to_string(i + 1));
    }
    curCoinOrDiamond_ = layout.required<engine::ui::Text>("Text_curCoinOrDiamond");
    planOver_ = layout.required("Image_planOver");
    investButton_ = layout.required<engine::ui::Button>("Button_1");
    // A hub panel is closed with the hub; without its widgets it stays empty
    // and asks nothing.
    if (!layout.complete()) return;
    // The root is attached only when every widget was found. flushLocalData tests the button's
    // parent, so this line is also what lets requests go out.
    addChild(layout.root());
    onClick(investButton_, &investmentPlanLayer::onInvestPress);
}

// Sends the stage request when isInit is true, otherwise the investment. An investment needs
// t_flushData.id to be set, as it is dereferenced here without a test; onInvestPress checks it
// before calling.
void investmentPlanLayer::flushLocalData(bool isInit)
{
    if (!investButton_ || !investButton_->getParent()) return;
    // Taking the gate fails while a request is out, so a second call returns without sending.
    if (!g_isClick.take()) return;
    // Answer and refusal are both wrapped by freeing, so the gate opens again whichever way the
    // request ends. A refusal does nothing else.
    const auto onAnswer = g_isClick.freeing([isInit](investmentPlanLayer& panel, const FieldTable& reply) {
        panel.onReply(reply, isInit);
    });
    const auto onRefused = g_isClick.freeing([] {});
    if (isInit) {
        WebActivity::send(*this, WebEndpoints::investinfo, {userId()}, onAnswer, {}, onRefused);
    } else {
        WebActivity::send(*this, WebEndpoints::invest,
                          {userId(), std::to_string(t_flushData.type.value_or(0)), std::to_string(*t_flushData.id)},
                          onAnswer, {}, onRefused);
    }
}

// Checks the balance locally before asking the server. The comparison is strict: a stake of 500
// passes with a balance of 500 and stops at 499.
void investmentPlanLayer::onInvestPress()
{
    host::current().host_play_music(HostSound::GIFT_PANEL);
    // Only looks at the gate and does not take it, since the press may still end below without a
    // request; flushLocalData takes it.
    if (g_isClick.isOut()) return;
    if (!t_flushData.id || !t_flushData.invest) {
        engine::logLine("investmentPlanLayer: no stage is known yet; the press invests nothing");
        return;
    }
    const std::int64_t stake = *t_flushData.invest;
    if (t_flushData.isGold()) {
        if (playerNumber(PlayerField::GOLD) < stake) {
            host::current().host_call_fly_words("金币不足,请充值...");
            host::current().host_call_open_chongzhi_layer(RechargePage::GOLD);
            // A timer already running is left alone, so repeated presses do not restart it. The
            // diamond branch starts none, because updateFlushCoin reads gold.
            if (!schedule_flushCoin.running()) {
                schedule_flushCoin.start(*this, bind(&investmentPlanLayer::updateFlushCoin), 1);
            }
            return;
        }
    } else if (playerNumber(PlayerField::DIAMONDS) < stake) {
        host::current().host_call_fly_words("钻石不足弹,请充值...");
        host::current().host_call_open_chongzhi_layer(RechargePage::DIAMONDS);
        return;
    }
    flushLocalData(false);
}

void investmentPlanLayer::onReply(const FieldTable& reply, bool isInit)
{
    if (reply["issuccess"].asString() == "success") {
        applySuccess(reply, isInit);
    } else {
        applyFailure(reply);
    }
}

// Reads the required fields before changing anything, so an incomplete reply cannot leave a
// mixture of the old stage and the new one in t_flushData.
void investmentPlanLayer::applySuccess(const FieldTable& reply, bool isInit)
{
    const auto type = reply.read<std::int64_t>("type");
    const auto time = reply.read<std::int64_t>("time");
    const auto result = reply["result"];
    const auto id = result.read<std::int64_t>("id");
    const auto invest = result.read<std::int64_t>("invest");
    if (!type || !time || !id || !invest) {
        engine::logLine("investmentPlanLayer: a success reply without its type, time, stage or stake; nothing changes");
        return;
    }
    // The currency comes first: readCurScore, the balance label and the coin icons below all ask
    // isGold().
    t_flushData.type = type;
    t_flushData.time = *time;
    // Started by the first success reply and kept running; later replies merely overwrite the time
    // it counts from.
    if (!schedule_countdown.running()) schedule_countdown.start(*this, bind(&investmentPlanLayer::updateCountdown), 1);
    readCurScore();
    setCurCoinOrDiamond(t_flushData.curScore);
    const char* icon = t_flushData.isGold() ? "common_coin.png" : "common_diamond.png";
    for (const auto& sprite : coinIcons_) sprite->setSpriteFrame(icon);
    t_flushData.id = id;
    t_flushData.invest = invest;
    thisCoin_->setString(std::to_string(*invest));
    estimateMin_->setString(result["min"].asString());
    estimateMax_->setString(result["max"].asString());
    // The profit is recorded for both kinds of request but settled only after an investment, so
    // opening the panel credits nothing on this path.
    takeProfit(reply);
    showOver(false);
    if (!isInit) successTodo();
}

// The first two reasons show the server's text. A reason that is absent or not listed changes
// nothing.
void investmentPlanLayer::applyFailure(const FieldTable& reply)
{
    const auto reason = reply.read<std::int64_t>("type");
    if (reason == kNoUser || reason == kNoActivity) {
        if (const auto text = reply["result"].optString()) {
            showConfirmNotice(*this, *text);
        } else {
            engine::logLine("investmentPlanLayer: a refusal without its text; nothing shown");
        }
    } else if (reason == kAllTaken) {
        // The answer that ends the plan can still carry the profit of the last stake, which is
        // settled before the plan is shown as over. The currency is the one of the last success
        // reply, as this path does not set type.
        const auto profit = reply.read<std::int64_t>("profit");
        if (profit && profit != kNoProfit) {
            readCurScore();
            takeProfit(reply);
            successTodo();
        }
        showOver(true);
    }
}

void investmentPlanLayer::takeProfit(const FieldTable& reply)
{
    t_flushData.score = reply.read<std::int64_t>("score");
    // Cleared first, so that a profit from an earlier reply cannot be settled a second time.
    t_flushData.profit.reset();
    // Only -1 skips the conversion. A missing field also differs from kNoProfit and goes to
    // creditAmount, whose result is stored either way.
    if (const auto profit = reply.read<std::int64_t>("profit"); profit != kNoProfit) {
        t_flushData.profit = creditAmount(reply, "profit", "investmentPlanLayer: profit");
    }
}

// Depends on t_flushData.type, so a new type must be stored before this is called.
void investmentPlanLayer::readCurScore()
{
    t_flushData.curScore = playerNumber(t_flushData.isGold() ? PlayerField::GOLD : PlayerField::DIAMONDS);
}

// Credits the recorded profit and shows the result dialog. Needs takeProfit and readCurScore to
// have run for the same reply, since the new balance is made from curScore and profit.
void investmentPlanLayer::successTodo()
{
    if (!t_flushData.profit) {
        engine::logLine("investmentPlanLayer: no profit to settle");
        return;
    }
    const std::int64_t profit = *t_flushData.profit;
    const bool gold = t_flushData.isGold();
    // Computed before the payout: without a valid total the method returns with nothing credited
    // and no dialog opened.
    const auto total = raisedTotal(t_flushData.curScore, profit, "investmentPlanLayer: profit");
    if (!total) return;
    // Only gold is paid out through this host call; the balance of either currency is then updated
    // by setCurCoinOrDiamond.
    if (gold) host::current().host_call_out_bank(kActivityPayout, profit);
    setCurCoinOrDiamond(*total);

    auto dialog = tipsDialogLayer::create();
    addChild(dialog, kDialogZ);
    if (gold) playCoinShower(kShowerZ);
    dialog->setCustomParameterForNum(gold ? kGoldParameter : kDiamondParameter);
    if (!t_flushData.score) engine::logLine("investmentPlanLayer: the reply gives no principal; the profit shows alone");
    const std::int64_t principal = t_flushData.score.value_or(0);
    // Shows principal and profit together. If their sum cannot be formed, the dialog shows the
    // profit alone.
    dialog->setTipsContent(raisedTotal(principal, profit, "investmentPlanLayer: result").value_or(profit));
    dialog->setOnlyConfirmButton();
    dialog->setClickConfirmType(kResultType);
}

// Writes the balance to the label and also to the player's stored number, so a caller must pass
// the full balance and not a difference.
void investmentPlanLayer::setCurCoinOrDiamond(std::int64_t count)
{
    bool gold = t_flushData.isGold();
    if (count == kReadHostGold) {
        t_flushData.curScore = playerNumber(PlayerField::GOLD);
        count = t_flushData.curScore;
        // Forces the gold wording and field whatever the plan's currency is, because the count was
        // just read from gold.
        gold = true;
    }
    curCoinOrDiamond_->setString(std::string(gold ? "现有金币: " : "现有钻石: ") + std::to_string(count));
    setPlayerNumber(gold ? PlayerField::GOLD : PlayerField::DIAMONDS, count);
}

void investmentPlanLayer::flushResidualTime()
{
    const std::int64_t t = t_flushData.time;
    // At exactly 0 the plan is not yet marked as over; the next tick, with -1, marks it.
    if (t < 0) showOver(true);
    // Past the end the labels rest at 0.
    const std::int64_t left = std::max<std::int64_t>(t, 0);
    // Integer division drops the rest: 93784 seconds give 1 day, 26 % 24 = 2 hours and 1563 % 60 =
    // 3 minutes, and the last 4 seconds are not shown.
    dayLabel_->setString(std::to_string(left / 3600 / 24));
    hourLabel_->setString(std::to_string(left / 3600 % 24));
    minuteLabel_->setString(std::to_string(left / 60 % 60));
    t_flushData.time = t - 1;
}

void investmentPlanLayer::showOver(bool shown) { planOver_->setVisible(shown); }

