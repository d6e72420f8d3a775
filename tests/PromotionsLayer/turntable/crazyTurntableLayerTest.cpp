#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/turntable/crazyTurntableLayer.h"
#include "src/util/numbers/RandomSource.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using ::testing::ElementsAre;

// The first spin looks up which prize this seed puts on cell 5, so its expected counts don't
// depend on the number chosen here.
constexpr std::uint64_t kSeed = 42;

nlohmann::json tenPrizes()
{
    nlohmann::json prizes = nlohmann::json::array();
    // The types cycle through 2, 3 and 1, so all three occur, and the amounts run from 100 to
    // 1000.
    for (int i = 1; i <= 10; ++i) prizes.push_back({{"type", i % 3 + 1}, {"amount", 100 * i}, {"pic", "Picture_Gift01"}});
    return prizes;
}

// `amount` is raw JSON so that a test can send a text, a fraction or null. With `drillcoin` at -1
// a draw leaves the diamonds alone; in the cases below both 0 and 3 cost three. `index` counts
// prizes from 1.
nlohmann::json drawReply(int index, int type, const nlohmann::json& amount, int drillcoin = -1, int num = 0)
{
    return {{"issuccess", "success"},
            {"drillcoin", drillcoin},
            {"num", num},
            {"result", {{"index", index}, {"type", type}, {"amount", amount}, {"name", "好礼"}}}};
}

// The cells the prizes get from a generator seeded with `seed`: prize by
// prize, a random place in the pool of cells left.
std::array<int, 10> dealtCells(std::uint64_t seed)
{
    // A generator of its own, so working out the deal doesn't advance the shared one the panel
    // uses.
    RandomSource random;
    random.seed(seed);
    std::vector<int> pool(10);
    std::iota(pool.begin(), pool.end(), 1);
    std::array<int, 10> cells{};
    for (auto& cell : cells) {
        // The range shrinks with the pool and starts at 1, hence the subtraction. If the first
        // number is 4, prize 1 gets cell 4; a 4 on the next draw, now from 1 to 9, gives prize 2
        // cell 5. The panel has to draw in the same order and ranges for the two deals to agree.
        const auto at = pool.begin() + (random.between(1, static_cast<std::int64_t>(pool.size())) - 1);
        cell = *at;
        pool.erase(at);
    }
    return cells;
}

// The wheel in a stand-in hub, as the hub holds it.
class CrazyTurntableLayerTest : public PromotionsTest {
protected:
    void open(const nlohmann::json& prizes = tenPrizes(), int num = 1)
    {
        // The reply is set up before the panel exists, and settle then lets the loading finish.
        // `num` is the number of free spins; `prizes` may also be something other than a list.
        answer("turntable.php", nlohmann::json{{"num", num}, {"result", prizes}}.dump());
        hub = engine::Node::create();
        scene->addChild(hub);
        panel = crazyTurntableLayer::create();
        hub->addChild(panel);
        settle();
    }
    void press() const { tap(panel->findChildByName("Button_begin")); }
    std::shared_ptr<tipsDialogLayer> dialog() const
    {
        for (const auto& child : panel->getChildren()) {
            if (auto found = std::dynamic_pointer_cast<tipsDialogLayer>(child)) return found;
        }
        return nullptr;
    }
    // Tells one dialog from two stacked ones, which dialog() can't, since it stops at the first.
    std::size_t dialogCount() const
    {
        std::size_t count = 0;
        for (const auto& child : panel->getChildren()) count += std::dynamic_pointer_cast<tipsDialogLayer>(child) ? 1 : 0;
        return count;
    }
    // Steps frames until `done`, at most `seconds` of virtual time.
    template <class Done>
    static bool stepUntil(Done done, double seconds = 10)
    {
        // The condition is tested before each frame of 1/60 s, so stepping stops in the very frame
        // it turns true. The spin test relies on that to read exact counter values between phases.
        for (double left = seconds; left > 0; left -= 1.0 / 60) {
            if (done()) return true;
            engine::Director::get().step(1.0 / 60);
        }
        // Covers a condition that came true in the last permitted frame.
        return done();
    }
    // Draws once with this reply and runs the spin to its result dialog.
    void spin(const nlohmann::json& reply)
    {
        answer("crazyLottery.php", reply.dump());
        press();
        settle();
        // The button must be free beforehand, or the press is ignored and this wait runs out.
        ASSERT_TRUE(stepUntil([this] { return dialog() != nullptr; }));
    }
    std::int64_t field(int slot) const { return host->playerField(slot).toInt(); }
    // Each step of the pointer plays sound 3, so the number of calls since the last clearCalls is
    // the number of steps.
    std::size_t steps() const { return host->callsNamed("host_play_music 3").size(); }
    engine::Vec2 pointAt() const { return panel->img_point->getPosition(); }
    // Cells are numbered from 1 and the table of positions from 0.
    static engine::Vec2 cell(int c) { return crazyTurntableLayer::t_rewardPoint[static_cast<std::size_t>(c - 1)]; }

    std::shared_ptr<engine::Node> hub;
    std::shared_ptr<crazyTurntableLayer> panel;
};

TEST_F(CrazyTurntableLayerTest, ThePrizeListFillsTheRingAndTheFreeSpins)
{
    nlohmann::json prizes = tenPrizes();
    prizes[0] = {{"type", 1}, {"amount", -1}, {"pic", "Picture_Box01"}};
    prizes[1] = {{"type", 3}, {"amount", 1}, {"pic", ""}};
    prizes[2] = {{"type", 1}, {"amount", 5}, {"pic", "../../etc/passwd"}};
    open(prizes, 2);
    // Loading the prize list doesn't touch the busy indicator; only a draw does.
    EXPECT_THAT(host->callsNamed("host_set_wait_state"), ElementsAre());
    ASSERT_EQ(panel->t_allRewardSpr.size(), 10U);
    EXPECT_EQ(panel->Bitmap_surplusCount->getString(), "2");
    EXPECT_TRUE(panel->img_surplusCount1->isVisible());
    EXPECT_FALSE(panel->img_surplusCount2->isVisible());
    // Until the first draw prize i stands on cell i; the random deal comes later.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(panel->t_allRewardSpr[i - 1]->getPosition(), cell(i)) << i;

    auto boxed = std::dynamic_pointer_cast<engine::Sprite>(panel->t_allRewardSpr[0]);
    EXPECT_EQ(boxed->getImageName(), "icon/Picture_Box01.png");
    // Three ways of showing an amount: -1 creates no label, type 3 has a label that is hidden, and
    // an ordinary amount such as 5 is shown even when the picture name was refused.
    EXPECT_EQ(boxed->findChildByName("amount"), nullptr);
    auto spinAgain = panel->t_allRewardSpr[1];
    EXPECT_EQ(spinAgain->getContentSize(), (engine::Size{70, 70}));
    EXPECT_FALSE(spinAgain->findChildByName("amount")->isVisible());
    // A name that is no picture name never becomes a path.
    auto unsafe = std::dynamic_pointer_cast<engine::Sprite>(panel->t_allRewardSpr[2]);
    EXPECT_EQ(unsafe->getImageName(), "");
    EXPECT_EQ(unsafe->getContentSize(), (engine::Size{70, 70}));
    EXPECT_TRUE(loggedContaining("\"../../etc/passwd\" is no picture name"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(unsafe->findChildByName("amount"))->getString(), "5");
}

TEST_F(CrazyTurntableLayerTest, TheStartButtonCoversNoCell)
{
    nlohmann::json prizes = tenPrizes();
    prizes[3]["pic"] = "Picture_Box03";  // the widest picture
    open(prizes);
    ASSERT_EQ(panel->t_allRewardSpr.size(), 10U);
    const auto button = panel->findChildByName("Button_begin")->getWorldBoundingBox();
    for (std::size_t i = 0; i < 10; ++i) {
        const auto prize = panel->t_allRewardSpr[i]->getWorldBoundingBox();
        // Two boxes are apart when one ends before the other begins on either axis. Edges that
        // just touch count as apart.
        const bool apart = prize.maxX() <= button.minX() || button.maxX() <= prize.minX() ||
                           prize.maxY() <= button.minY() || button.maxY() <= prize.minY();
        EXPECT_TRUE(apart) << "cell " << i + 1;
    }
}

TEST_F(CrazyTurntableLayerTest, NoFreeSpinShowsThePriceInstead)
{
    // The two images exclude each other: the first goes with free spins, the second with none.
    open(tenPrizes(), 0);
    EXPECT_FALSE(panel->img_surplusCount1->isVisible());
    EXPECT_TRUE(panel->img_surplusCount2->isVisible());
}

TEST_F(CrazyTurntableLayerTest, TheSpinStepsOntoThePrizesCellAndCarriesTheCounter)
{
    open();
    const auto cells = dealtCells(kSeed);
    // With the counter at 1, the prize on cell 5: 10 steps to 11, 94 to 105, 10 to 115.
    const int onCell5 = static_cast<int>(std::find(cells.begin(), cells.end(), 5) - cells.begin()) + 1;
    RandomSource::shared().seed(kSeed);
    answer("crazyLottery.php", drawReply(onCell5, 3, 0, -1, 1).dump());
    press();
    settle();
    // The flag goes on when phase 1 ends and off when phase 2 ends, so waiting for each change
    // catches the counter at both turns.
    ASSERT_TRUE(stepUntil([this] { return panel->g_onOffSchedule; }));
    EXPECT_EQ(panel->g_curStopNumber, 11);
    EXPECT_EQ(pointAt(), cell(1));
    EXPECT_EQ(steps(), 10U);
    ASSERT_TRUE(stepUntil([this] { return !panel->g_onOffSchedule; }));
    // Phase 2 ended at 105; phase 3's first step follows in the same frame.
    EXPECT_EQ(panel->g_curStopNumber, 106);
    // The counter began at 1, so steps are the counter less 1: 105 here and 114 at the final 115.
    EXPECT_EQ(steps(), 105U);
    ASSERT_TRUE(stepUntil([this] { return dialog() != nullptr; }));
    EXPECT_EQ(panel->g_curStopNumber, 115);
    EXPECT_EQ(steps(), 114U);
    EXPECT_EQ(pointAt(), cell(5));
    EXPECT_EQ(host->callsNamed("host_play_music 6").size(), 1U);
    // The prizes stand on their dealt cells.
    for (int prize = 1; prize <= 10; ++prize) {
        EXPECT_EQ(panel->t_localIndexMapping[prize - 1], cells[prize - 1]) << prize;
        EXPECT_EQ(panel->t_allRewardSpr[prize - 1]->getPosition(), cell(cells[prize - 1])) << prize;
    }
    tap(dialog()->btn_confirm);
    EXPECT_TRUE(panel->g_isClickBegin);

    // Further spins start where the last one stopped, from any cell onto any.
    struct Case {
        std::uint64_t seed;
        int index;
    };
    const Case cases[] = {{1, 1}, {2, 10}, {3, 4}, {4, 7}, {5, 5}};
    for (const auto& c : cases) {
        const auto dealt = dealtCells(c.seed);
        // Taken before the spin changes the counter. A counter of 115 stands for cell 5, as 105
        // and 5 do.
        const int from = crazyTurntableLayer::cellOf(panel->g_curStopNumber);
        const int to = dealt[static_cast<std::size_t>(c.index - 1)];
        RandomSource::shared().seed(c.seed);
        // Starts the step count at 0 for this spin; the earlier ones would be added otherwise.
        host->clearCalls();
        spin(drawReply(c.index, 3, 0, -1, 1));
        // Phases 1 and 3 take 10 steps each, and phase 2 makes up the difference between the cells
        // on top of 90. From cell 5 to cell 1 that is 10 + 86 + 10 = 106 steps, ending at 111. The
        // middle part is at least 81, so the pointer never has to go backwards.
        EXPECT_EQ(steps(), static_cast<std::size_t>(10 + (90 + to - from) + 10)) << from << " to " << to;
        EXPECT_EQ(panel->g_curStopNumber, 110 + to);
        EXPECT_EQ(pointAt(), cell(to));
        tap(dialog()->btn_confirm);
    }
}

TEST_F(CrazyTurntableLayerTest, ThePrizeIsCreditedOnceAtTheEndOfTheSpin)
{
    struct Case {
        const char* what;
        nlohmann::json reply;
        std::int64_t gold;      // after the spin, from 1000
        std::int64_t diamonds;  // after the spin, from 10
        std::vector<std::string> bank;
    };
    // A whole number counts as an amount whether it comes as integer, text or double. Negative,
    // fractional, unreadable and null amounts credit nothing and withdraw nothing, yet the spin
    // still runs to its dialog. Paid diamonds come to 10 - 3 + 20 = 27, and a paid spin again to
    // 10 - 3 = 7.
    const Case cases[] = {
        {"free gold", drawReply(2, 1, 500), 1500, 10, {"host_call_out_bank 20 500"}},
        {"gold as a text", drawReply(2, 1, "500"), 1500, 10, {"host_call_out_bank 20 500"}},
        {"gold as a whole double", drawReply(2, 1, 500.0), 1500, 10, {"host_call_out_bank 20 500"}},
        {"paid diamonds", drawReply(3, 2, 20, 3), 1000, 27, {}},
        {"paid spin again", drawReply(4, 3, 0, 0, 4), 1000, 7, {}},
        {"a negative amount", drawReply(2, 1, -500), 1000, 10, {}},
        {"a fraction", drawReply(2, 2, 2.5), 1000, 10, {}},
        {"a text that is no number", drawReply(2, 1, "12a"), 1000, 10, {}},
        {"no amount", drawReply(2, 1, nullptr), 1000, 10, {}},
    };
    for (const auto& c : cases) {
        // Set again for each case, because the case before may have changed the gold or the
        // diamonds.
        host->setPlayerField(3, host::Value(std::int64_t{1000}));
        host->setPlayerField(4, host::Value(std::int64_t{9000}));
        host->setPlayerField(12, host::Value(std::int64_t{10}));
        open();
        host->clearCalls();
        answer("crazyLottery.php", c.reply.dump());
        press();
        settle();
        // The withdrawal goes at the reply; the fields change only at the end.
        EXPECT_EQ(host->callsNamed("host_call_out_bank"), c.bank) << c.what;
        EXPECT_EQ(field(3), 1000) << c.what;
        EXPECT_EQ(field(12), 10) << c.what;
        ASSERT_TRUE(stepUntil([this] { return dialog() != nullptr; })) << c.what;
        EXPECT_EQ(field(3), c.gold) << c.what;
        EXPECT_EQ(field(4), 9000) << c.what;
        EXPECT_EQ(field(12), c.diamonds) << c.what;
        // Checked a second time after the spin, so a withdrawal repeated at the end would show.
        EXPECT_EQ(host->callsNamed("host_call_out_bank"), c.bank) << c.what;
        EXPECT_EQ(dialog()->g_investmentGetCoin, "抽奖成功!恭喜获得了: 好礼") << c.what;
        EXPECT_FALSE(dialog()->btn_cancel->isVisible()) << c.what;
        // A reply with `num` 0 leaves the label at the 1 from open and switches to the price image
        // instead; a 4 is written to the label.
        EXPECT_EQ(panel->Bitmap_surplusCount->getString(), c.reply["num"] == 4 ? "4" : "1") << c.what;
        EXPECT_EQ(panel->img_surplusCount2->isVisible(), c.reply["num"] == 0) << c.what;
        // Closes this case's panel, so the next open starts with one panel in the scene.
        hub->removeFromParent();
    }
}

TEST_F(CrazyTurntableLayerTest, OnePressStartsOneDrawAndOneSpin)
{
    host->setPlayerField(3, host::Value(std::int64_t{1000}));
    open();
    host->clearCalls();
    answer("crazyLottery.php", drawReply(1, 1, 300, -1, 1).dump());
    press();
    // A second press comes before the reply, a third during the spin and a fourth under the result
    // dialog. None may send a request, and the single credit takes the gold from 1000 to 1300.
    press();
    settle();
    press();
    EXPECT_EQ(hits("crazyLottery.php"), 1);
    EXPECT_THAT(host->callsNamed("host_set_wait_state"), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    ASSERT_TRUE(stepUntil([this] { return dialog() != nullptr; }));
    press();
    EXPECT_EQ(hits("crazyLottery.php"), 1);
    EXPECT_EQ(field(3), 1300);
    EXPECT_EQ(dialogCount(), 1U);

    // The dialog gives the button back; the next press draws again.
    tap(dialog()->btn_confirm);
    press();
    settle();
    EXPECT_EQ(hits("crazyLottery.php"), 2);
}

TEST_F(CrazyTurntableLayerTest, WithoutAFreeSpinThreeDiamondsAreAskedFor)
{
    // One diamond short of the price: the player gets a message and the recharge page, and no
    // dialog or request.
    host->setPlayerField(12, host::Value(std::int64_t{2}));
    open(tenPrizes(), 0);
    host->clearCalls();
    press();
    EXPECT_THAT(host->calls(), ::testing::IsSupersetOf({"host_call_fly_words \"钻石不足,请充值!\"",
                                                        "host_call_open_chongzhi_layer 2"}));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(host->waitState(), 0);

    // Exactly the price is enough to be asked.
    host->setPlayerField(12, host::Value(std::int64_t{3}));
    host->clearCalls();
    press();
    press();
    ASSERT_EQ(dialogCount(), 1U);
    // Type 101 marks the question whose confirm starts a paid draw; a server refusal uses 102.
    EXPECT_EQ(dialog()->g_clickConfirmType, 101);
    EXPECT_EQ(dialog()->g_investmentGetCoin, "是否消耗3钻石抽一次?");
    EXPECT_TRUE(dialog()->btn_cancel->isVisible());
    EXPECT_EQ(host->waitState(), 0);
    tap(dialog()->btn_cancel);
    settle();
    EXPECT_EQ(hits("crazyLottery.php"), 0);
    EXPECT_TRUE(panel->g_isClickBegin);

    answer("crazyLottery.php", drawReply(1, 2, 5, 3).dump());
    press();
    // Cleared between the question and its answer, so the calls checked next come from the confirm
    // alone.
    host->clearCalls();
    tap(dialog()->btn_confirm);
    EXPECT_THAT(host->callsNamed("host_statistics_spendDiamond"),
                ElementsAre("host_statistics_spendDiamond \"疯狂大转盘消耗钻石抽奖\" 1 3"));
    EXPECT_FALSE(panel->g_isClickBegin);
    settle();
    EXPECT_EQ(hits("crazyLottery.php"), 1);
    // The confirmed draw goes without the busy indicator.
    EXPECT_THAT(host->callsNamed("host_set_wait_state"), ElementsAre());
    ASSERT_TRUE(stepUntil([this] { return dialog() != nullptr; }));
    // Three diamonds less the price of 3, plus the 5 won.
    EXPECT_EQ(field(12), 5);
}

TEST_F(CrazyTurntableLayerTest, AFailedDrawGivesTheButtonBack)
{
    host->setPlayerField(12, host::Value(std::int64_t{10}));
    open();
    // A failed status and, further down, a body that isn't JSON end the same way: button free,
    // indicator off and no dialog. Each later press in this test works only because the failure
    // before it gave the button back.
    for (int status : {500, 404}) {
        answer("crazyLottery.php", "{}", status);
        press();
        settle();
        EXPECT_TRUE(panel->g_isClickBegin) << status;
        EXPECT_EQ(host->waitState(), 0) << status;
        EXPECT_EQ(dialog(), nullptr) << status;
    }
    answer("crazyLottery.php", "not json");
    press();
    settle();
    EXPECT_TRUE(panel->g_isClickBegin);

    // A refusal shows the server's text; only its confirm or close gives the button back.
    answer("crazyLottery.php", R"({"issuccess":"error","drillcoin":-1,"num":0,"result":"活动已结束"})");
    press();
    settle();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->g_clickConfirmType, 102);
    EXPECT_EQ(dialog()->g_investmentGetCoin, "活动已结束");
    EXPECT_FALSE(dialog()->btn_cancel->isVisible());
    EXPECT_FALSE(panel->g_isClickBegin);
    advance(5);
    EXPECT_EQ(steps(), 0U);
    EXPECT_EQ(field(12), 10);
    // The refusal carries `num` 0, but its counters aren't applied: the label keeps the 1 from
    // open and the diamonds stay at 10.
    EXPECT_EQ(panel->Bitmap_surplusCount->getString(), "1");
    tap(dialog()->findChildByName("Button_close"));
    EXPECT_TRUE(panel->g_isClickBegin);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(CrazyTurntableLayerTest, ADrawOfNoCellSpinsNothing)
{
    host->setPlayerField(3, host::Value(std::int64_t{1000}));
    open();
    // Valid indexes run from 1 to 10, so these lie just outside at both ends, plus a negative one.
    // A withdrawal normally goes out as soon as the reply arrives, so the index has to be checked
    // before that.
    for (int index : {0, 11, -1}) {
        answer("crazyLottery.php", drawReply(index, 1, 300).dump());
        press();
        settle();
        advance(5);
        EXPECT_EQ(steps(), 0U) << index;
        EXPECT_TRUE(host->callsNamed("host_call_out_bank").empty()) << index;
        EXPECT_EQ(field(3), 1000) << index;
        EXPECT_TRUE(panel->g_isClickBegin) << index;
    }
}

TEST_F(CrazyTurntableLayerTest, APressBeforeThePrizesIsIgnored)
{
    // The result is a text instead of a list, so no prizes are built, and without prizes a press
    // sends nothing.
    open("no list");
    EXPECT_TRUE(panel->t_allRewardSpr.empty());
    press();
    settle();
    EXPECT_EQ(hits("crazyLottery.php"), 0);
    EXPECT_EQ(host->waitState(), 0);
}

TEST_F(CrazyTurntableLayerTest, AReplyAfterTheHubClosedOnlyHidesTheBusyIndicator)
{
    host->setPlayerField(3, host::Value(std::int64_t{1000}));
    open();
    answer("crazyLottery.php", drawReply(1, 1, 300).dump());
    press();
    EXPECT_EQ(host->waitState(), 1);
    // The hub goes while the draw is still under way, and the fixture keeps the panel object
    // alive. The late reply may only take the indicator from 1 back to 0; withdrawal, spin and
    // credit all have to be skipped.
    hub->removeFromParent();
    settle();
    advance(5);
    EXPECT_EQ(host->waitState(), 0);
    EXPECT_TRUE(host->callsNamed("host_call_out_bank").empty());
    EXPECT_EQ(steps(), 0U);
    EXPECT_EQ(field(3), 1000);
}

TEST_F(CrazyTurntableLayerTest, TheRechargeButtonOpensTheGeneralPage)
{
    open();
    host->clearCalls();
    tap(panel->findChildByName("Button_levelUp"));
    // The button passes 0, whereas running short of diamonds opens the recharge page with 2.
    EXPECT_THAT(host->callsNamed("host_call_open_chongzhi_layer"), ElementsAre("host_call_open_chongzhi_layer 0"));
}

}  // namespace
