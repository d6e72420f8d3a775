/*
 * Runs a prize wheel: it loads the prizes, asks the server for a draw and moves a highlight to the
 * drawn prize before adjusting the player's totals. A press goes through clickBeginProcess to a
 * draw request, directly with a free spin or by way of a question dialog, and the reply lands in
 * onDrawReply. A successful draw plays as a chain: ten steps speeding up, timer steps at full
 * speed, ten steps slowing down, then endOfSpin. g_curStopNumber tracks the highlight throughout,
 * and t_respRewardData holds the draw being played.
 */
#include "src/PromotionsLayer/turntable/crazyTurntableLayer.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/BusyIndicator.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/HostSound.h"
#include "src/config/PlayerField.h"
#include "src/config/RechargePage.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "src/util/numbers/CreditAmount.h"
#include "src/util/text/PictureName.h"
#include "src/util/numbers/RandomSource.h"

#include <numeric>

namespace {

constexpr int kSpendQuestion = 101;
constexpr int kWheelResult = 102;
constexpr int kPrizeZ = 1;  // above the highlight
constexpr int kSlowestWait = 11;
constexpr int kFastestWait = 2;
// Has to stay a multiple of kCells, or 100 plus a cell would fall on another cell, and above 20,
// the highest counter the speeding-up steps can reach.
constexpr std::int64_t kFullTurns = 100;
constexpr std::int64_t kGoldPrize = 1;
constexpr std::int64_t kDiamondPrize = 2;
constexpr std::int64_t kSpinAgainPrize = 3;
constexpr std::int64_t kNoAmount = -1;
constexpr std::int64_t kFreeSpin = -1;
constexpr int kActivityPayout = 20;
constexpr engine::Size kEmptyPrizeSize{70, 70};
constexpr const char* kAmountFont = "res/fonts/fangzheng.ttf";
constexpr double kAmountFontSize = 20;

std::string userId() { return std::to_string(playerNumber(PlayerField::USER_ID)); }

}  // namespace

// The order is the highlight's path: four cells along y 345, one at (395, 240), four back along y
// 140 and one at (80, 240), next to the start. Element 0 is cell 1.
const std::array<engine::Vec2, crazyTurntableLayer::kCells> crazyTurntableLayer::t_rewardPoint{
    engine::Vec2{80, 345}, {185, 345}, {290, 345}, {395, 345}, {395, 240},
    {395, 140},            {290, 140}, {185, 140}, {80, 140},  {80, 240}};

std::shared_ptr<crazyTurntableLayer> crazyTurntableLayer::create() { return open<crazyTurntableLayer>(); }

// Cells run from 1 to 10, so a remainder of 0 means cell 10: 114 gives 4 and 20 gives 10.
int crazyTurntableLayer::cellOf(std::int64_t counter)
{
    const auto cell = static_cast<int>(counter % kCells);
    return cell == 0 ? kCells : cell;
}

ScreenResources crazyTurntableLayer::resources() const
{
    return ScreenResources().sheets({kSheet});
}

void crazyTurntableLayer::init()
{
    ScreenLayout layout(typeName(), kLayoutFile);
    panel_turntable = layout.required("Panel_turntable");
    img_point = layout.required("Image_point");
    beginButton_ = layout.required<engine::ui::Button>("Button_begin");
    img_surplusCount1 = layout.optional("Image_surplusCount1");
    img_surplusCount2 = layout.optional("Image_surplusCount2");
    Bitmap_surplusCount = layout.optional<engine::ui::Text>("BitmapFontLabel_surplusCount");
    auto levelUp = layout.optional<engine::ui::Button>("Button_levelUp");
    // A hub panel is closed with the hub; without its ring it stays empty.
    if (!layout.complete()) return;
    addChild(layout.root());

    onClick(beginButton_, &crazyTurntableLayer::onPress);
    onClick(levelUp, [](crazyTurntableLayer&) { host::current().host_call_open_chongzhi_layer(RechargePage::GENERAL); });
    // The timer runs from here on, but updateTurnForever does nothing until g_onOffSchedule is on,
    // so a spin only flips that switch.
    schedule_TurnForever.start(*this, bind(&crazyTurntableLayer::updateTurnForever), g_dTime);
}

void crazyTurntableLayer::initAllReward()
{
    if (!panel_turntable) return;
    WebActivity::send(*this, WebEndpoints::turntable, {userId()}, &crazyTurntableLayer::onPrizeList);
}

// Fills the ring from cell 1 in list order and stops at ten pictures. A shorter list leaves cells
// without a picture, yet a single prize is enough to let onPress through.
void crazyTurntableLayer::onPrizeList(const FieldTable& reply)
{
    if (const auto num = reply.read<std::int64_t>("num")) {
        g_surplusCount = *num;
    } else {
        engine::logLine("crazyTurntableLayer: the prize list gives no free spins; " + std::to_string(g_surplusCount) +
                        " kept");
    }
    setSurplusCount(g_surplusCount);
    const auto prizes = reply["result"];
    if (prizes.size() != kCells || !prizes.isList()) {
        engine::logLine("crazyTurntableLayer: the prize list holds " + std::to_string(prizes.size()) +
                        " prizes, not 10; the ring shows what there is");
    }
    for (const auto& prize : prizes) {
        if (t_allRewardSpr.size() == kCells || !prizes.isList()) break;
        auto picture = createOneReward(prize);
        picture->setPosition(t_rewardPoint[t_allRewardSpr.size()]);
        panel_turntable->addChild(picture, kPrizeZ);
        t_allRewardSpr.push_back(std::move(picture));
    }
    prizesKnown_ = !t_allRewardSpr.empty();
}

void crazyTurntableLayer::setSurplusCount(std::int64_t count)
{
    const bool freeSpinsLeft = count >= 1;
    if (freeSpinsLeft && Bitmap_surplusCount) Bitmap_surplusCount->setString(std::to_string(count));
    if (img_surplusCount1) img_surplusCount1->setVisible(freeSpinsLeft);
    if (img_surplusCount2) img_surplusCount2->setVisible(!freeSpinsLeft);
}

// A prize without a usable picture name still yields a node, an empty one of 70 by 70, so that the
// order of the pictures keeps matching the prize numbers.
std::shared_ptr<engine::Node> crazyTurntableLayer::createOneReward(const FieldTable& prize)
{
    const std::string pic = prize["pic"].asString();
    std::shared_ptr<engine::Sprite> picture;
    if (isSafePictureName(pic)) {
        picture = engine::Sprite::create("icon/" + pic + ".png");
    } else {
        if (!pic.empty()) engine::logLine("crazyTurntableLayer: prize picture \"" + pic + "\" is no picture name");
        picture = engine::Sprite::create();
        picture->setContentSize(kEmptyPrizeSize);
    }
    const auto amount = prize.read<std::int64_t>("amount");
    if (amount && *amount != kNoAmount) {
        auto label = engine::Label::createWithTTF(std::to_string(*amount), kAmountFont, kAmountFontSize);
        label->setName("amount");
        label->setPosition(picture->getContentSize().width / 2, 0);
        // A prize without a type also differs from 3, so its amount is shown.
        label->setVisible(prize.read<std::int64_t>("type") != kSpinAgainPrize);
        picture->addChild(label);
    }
    return picture;
}

void crazyTurntableLayer::onPress()
{
    if (!g_isClickBegin) return;
    if (!prizesKnown_) {
        engine::logLine("crazyTurntableLayer: no prizes to spin for yet; the press does nothing");
        return;
    }
    // Lasts only for this call unless onRespFinallyData moves it into the request, so a question
    // dialog or too few diamonds leaves no indicator behind.
    pressBusy_ = BusyIndicator::show();
    clickBeginProcess();
    // Off again unless a free draw took it.
    pressBusy_.reset();
}

void crazyTurntableLayer::clickBeginProcess()
{
    if (g_surplusCount >= 1) {
        onRespFinallyData();
        return;
    }
    if (playerNumber(PlayerField::DIAMONDS) < kSpinDiamonds) {
        host::current().host_call_fly_words("钻石不足,请充值!");
        host::current().host_call_open_chongzhi_layer(RechargePage::DIAMONDS);
        return;
    }
    // One question at a time: two confirmed questions would pay for two draws.
    if (const auto open = spendQuestion_.lock(); open && open->getParent()) return;
    openDialog(kSpendQuestion, "是否消耗3钻石抽一次?", false);
}

void crazyTurntableLayer::onRespFinallyData()
{
    if (!g_isClickBegin) {
        engine::logLine("crazyTurntableLayer: a draw is under way; no second one is sent");
        return;
    }
    // Cleared before the request goes out, so that a second call is turned away above. The failure
    // callback below opens the way again.
    g_isClickBegin = false;
    WebActivity::Options options;
    options.busy = std::move(pressBusy_);
    WebActivity::send(*this, WebEndpoints::crazyLottery, {userId()}, &crazyTurntableLayer::onDrawReply,
                      std::move(options), [](crazyTurntableLayer& panel) { panel.g_isClickBegin = true; });
}

void crazyTurntableLayer::onDrawReply(const FieldTable& reply)
{
    DrawReply draw;
    draw.issuccess = reply["issuccess"].asString();
    draw.drillcoin = reply.read<std::int64_t>("drillcoin");
    draw.num = reply.read<std::int64_t>("num");
    const auto result = reply["result"];
    if (draw.issuccess == "success") {
        // A missing index becomes 0, which the range check turns away before prizeCell could use
        // it as array index -1.
        draw.index = result.read<std::int64_t>("index").value_or(0);
        draw.type = result.read<std::int64_t>("type").value_or(0);
        draw.name = result["name"].asString();
        if (draw.index < 1 || draw.index > kCells) {
            engine::logLine("crazyTurntableLayer: the draw names prize " + result["index"].toJson().dump() +
                            ", which is on no cell; nothing spins or is credited");
            g_isClickBegin = true;
            return;
        }
        if (draw.type == kGoldPrize || draw.type == kDiamondPrize) {
            draw.amount = creditAmount(result, "amount", "crazyTurntableLayer: prize amount");
        }
        // Only stored here; endOfSpin shows the new count once the highlight has stopped.
        if (draw.num) g_surplusCount = *draw.num;
        if (draw.type == kGoldPrize && draw.amount) host::current().host_call_out_bank(kActivityPayout, *draw.amount);
    } else {
        draw.errStr = result.asString();
    }
    t_respRewardData = std::move(draw);
    startTurntable();
}

// A finished spin leaves the counter at 110 plus its cell, past every stopping value of the next
// spin. After cell 4 it is 114 and becomes 4 here, while the highlight stays where it is.
void crazyTurntableLayer::resetTurntable() { g_curStopNumber = cellOf(g_curStopNumber); }

void crazyTurntableLayer::startTurntable()
{
    resetTurntable();
    if (t_respRewardData.issuccess != "success") {
        // Confirm only: a cancel would close it without giving the button back.
        openDialog(kWheelResult, t_respRewardData.errStr, true);
        return;
    }
    randomOrderOfAllReward();
    runStepsWithWaits(true, &crazyTurntableLayer::switchTickOn);
}

// Deals the cells to the prizes without repeats by removing each drawn cell from the pool. If the
// first draw is 3, prize 1 gets cell 3; a second 3 then gives prize 2 cell 4. All ten prize
// numbers get a cell, even when there are fewer pictures, so prizeCell works for every accepted
// index.
void crazyTurntableLayer::randomOrderOfAllReward()
{
    std::vector<int> pool(kCells);
    std::iota(pool.begin(), pool.end(), 1);
    for (auto& cell : t_localIndexMapping) {
        const auto drawn = util_get_random_num(1, static_cast<std::int64_t>(pool.size()));
        const auto at = pool.begin() + (drawn - 1);
        cell = *at;
        pool.erase(at);
    }
    for (std::size_t prize = 0; prize < t_allRewardSpr.size(); ++prize) {
        t_allRewardSpr[prize]->setPosition(t_rewardPoint[static_cast<std::size_t>(t_localIndexMapping[prize] - 1)]);
    }
}

void crazyTurntableLayer::runActionForOneTurntable()
{
    host::current().host_play_music(HostSound::WHEEL_STEP);
    // The index is the counter before it is raised: counter 1 selects element 1, which is cell 2,
    // and then becomes 2. After each step cellOf(g_curStopNumber) is therefore the highlight's
    // cell.
    img_point->setPosition(t_rewardPoint[static_cast<std::size_t>(g_curStopNumber % kCells)]);
    ++g_curStopNumber;
}

// Queues the whole run as one sequence. The ten waits add up to 65 times g_dTime, 1.3 seconds at
// 0.02, and the closing call comes after the last wait.
void crazyTurntableLayer::runStepsWithWaits(bool speedingUp, void (crazyTurntableLayer::*then)())
{
    std::vector<std::shared_ptr<engine::Action>> steps;
    for (int i = 0; i <= kSlowestWait - kFastestWait; ++i) {
        const int factor = speedingUp ? kSlowestWait - i : kFastestWait + i;
        steps.push_back(engine::CallFunc::create(bind(&crazyTurntableLayer::runActionForOneTurntable)));
        steps.push_back(engine::DelayTime::create(g_dTime * factor));
    }
    steps.push_back(engine::CallFunc::create(bind(then)));
    runAction(engine::Sequence::create(std::move(steps)));
}

void crazyTurntableLayer::updateTurnForever()
{
    if (!g_onOffSchedule) return;
    runActionForOneTurntable();
    // An exact match is enough, because the counter rises by one per step and is at most 20 when
    // the timer takes over. For cell 4 it stops at 104, and the ten slowing steps end at 114, on
    // cell 4 again.
    if (g_curStopNumber == kFullTurns + prizeCell()) stopTurntable();
}

void crazyTurntableLayer::stopTurntable()
{
    // Switched off before the slowing steps start; otherwise the timer would add steps between
    // them and the highlight would end on another cell.
    g_onOffSchedule = false;
    runStepsWithWaits(false, &crazyTurntableLayer::endOfSpin);
}

void crazyTurntableLayer::endOfSpin()
{
    const DrawReply& draw = t_respRewardData;
    // A reply without drillcoin also compares unequal to -1 and so counts as a paid spin.
    if (draw.drillcoin != kFreeSpin) {
        const auto left = loweredTotal(playerNumber(PlayerField::DIAMONDS), kSpinDiamonds, "crazyTurntableLayer: spin");
        if (left) {
            setPlayerNumber(PlayerField::DIAMONDS, *left);
        }
    }
    const int field = draw.type == kGoldPrize ? PlayerField::GOLD : PlayerField::DIAMONDS;
    if ((draw.type == kGoldPrize || draw.type == kDiamondPrize) && draw.amount) {
        raisePlayerNumber(field, *draw.amount, "crazyTurntableLayer: prize");
    }
    setSurplusCount(g_surplusCount);
    host::current().host_play_music(HostSound::WHEEL_PRIZE);
    openDialog(kWheelResult, "抽奖成功!恭喜获得了: " + draw.name, true);
}

void crazyTurntableLayer::openDialog(int type, const std::string& text, bool confirmOnly)
{
    auto dialog = tipsDialogLayer::openOn(*this, type, text, confirmOnly);
    // Only the question is remembered, and weakly, for the check in clickBeginProcess.
    if (type == kSpendQuestion) spendQuestion_ = dialog;
}
