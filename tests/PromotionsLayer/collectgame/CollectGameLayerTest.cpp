/*
 * Runs the collecting panel against scripted replies for its two requests, the list of counts and
 * the exchange. open() answers the list request while the panel is being opened; press() sets the
 * exchange's answer, taps a button and lets the reply arrive. A successful list has to come first,
 * since the buttons do nothing until then, and a successful exchange leads to another list
 * request. The tests read the labels by name, the popups among the panel's children, and the bank
 * calls and player fields on the host.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/collectgame/collectGameLayer.h"
#include "src/config/PlayerField.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <string>
#include <vector>

namespace {

const char* kList = "jrkllist.php";
const char* kExchange = "exchange.php";

// A successful list with fixed dates; the tests vary only the counts in it. A count that is left
// out keeps its label unchanged.
nlohmann::json listReply(const nlohmann::json& counts)
{
    return {{"issuccess", "success"}, {"result", counts}, {"starttime", "2026-01-05"}, {"endtime", "2026-02-09"}};
}

// The panel in a stand-in hub, as the hub holds it.
class CollectGameLayerTest : public PromotionsTest {
protected:
    // Each call makes a new hub and panel and drops the pointers to the former ones. Tests that
    // open in a loop take the old hub out of the scene first.
    void open(const nlohmann::json& list)
    {
        answer(kList, list.dump());
        hub = engine::Node::create();
        scene->addChild(hub);
        panel = collectGameLayer::create();
        hub->addChild(panel);
        settle();
    }
    // The label is used without a null check, so a wrong name crashes the test instead of failing
    // it.
    std::string text(std::string_view name) const
    {
        return panel->findChildByName<engine::ui::Text>(name)->getString();
    }
    // The number is both the suffix of the button's name and the type sent in the request. The
    // reply is registered before the tap so that it is there when the request goes out.
    void press(int exchange, const nlohmann::json& reply)
    {
        answer(kExchange, reply.dump());
        tap(panel->findChildByName("Button_" + std::to_string(exchange)));
        settle();
    }
    std::shared_ptr<TipPopupLayer> popup() const
    {
        for (const auto& child : panel->getChildren()) {
            if (auto found = std::dynamic_pointer_cast<TipPopupLayer>(child)) return found;
        }
        return nullptr;
    }
    // Gathers the texts of all popups in the panel, so a second notice would show up as an extra
    // entry.
    std::vector<std::string> notices() const
    {
        std::vector<std::string> texts;
        for (const auto& child : panel->getChildren()) {
            if (std::dynamic_pointer_cast<TipPopupLayer>(child)) {
                for (auto& label : labelTexts(child)) texts.push_back(label);
            }
        }
        return texts;
    }

    // Removing hub takes the panel out of the scene with it, while the two members keep both
    // objects alive. A late reply therefore still finds a live panel, and the panel itself has to
    // ignore it.
    std::shared_ptr<engine::Node> hub;
    std::shared_ptr<collectGameLayer> panel;
};

TEST_F(CollectGameLayerTest, OpeningShowsTheExchangesAndAsksForTheCounts)
{
    // The list is refused, so the amounts below can only come from the panel itself.
    open({{"issuccess", "error"}});
    const std::pair<const char*, const char*> labels[] = {
        {"Text1_1", "100"}, {"goldFnt", "1000"}, {"Text2_1", "300"}, {"Text2_2", "300"}, {"diamondFnt", "100"},
        {"Text3_1", "50"},  {"Text3_2", "250"},  {"Text3_3", "500"}, {"Text3_4", "1000"}, {"suipianFnt", "300"},
    };
    for (const auto& [name, shown] : labels) EXPECT_EQ(text(name), shown) << name;
    EXPECT_EQ(web.targets(std::string(kActinfo) + kList), (std::vector<std::string>{std::string(kActinfo) + kList + "?userid=7"}));
    EXPECT_EQ(text("allText_4"), "0") << "an error list changes nothing";

    // No list yet: the buttons do nothing.
    press(1, {{"issuccess", "success"}});
    EXPECT_EQ(hits(kExchange), 0);
}

TEST_F(CollectGameLayerTest, CountsShowAsReceivedAndFalseLeavesALabelAsItWas)
{
    struct Case {
        nlohmann::json counts;
        std::vector<std::string> shown;
        std::optional<std::int64_t> collected;  // field 14 written
    };
    // False and missing keys leave the label at its starting "0". Numbers and strings are shown as
    // they came, and le also goes to the player field if it reads as a number: "120" writes 120,
    // whereas "many" is shown but not written.
    const Case cases[] = {
        {{{"jie", 3}, {"ri", 4}, {"kuai", 5}, {"le", 6}}, {"3", "4", "5", "6"}, 6},
        {{{"jie", false}, {"ri", "12"}, {"kuai", 0}, {"le", "120"}}, {"0", "12", "0", "120"}, 120},
        {{{"jie", 1}, {"ri", 1}, {"kuai", 1}, {"le", false}}, {"1", "1", "1", "0"}, std::nullopt},
        {{{"le", "many"}}, {"0", "0", "0", "many"}, std::nullopt},
    };
    for (const auto& c : cases) {
        // -1 is a value no case sends, so a field left alone can be told from one written as 0.
        host->setPlayerField(PlayerField::COLLECTED, host::Value(std::int64_t{-1}));
        open(listReply(c.counts));
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(text("allText_" + std::to_string(i + 1)), c.shown[i]) << c.counts.dump();
        }
        EXPECT_EQ(host->playerField(PlayerField::COLLECTED).toInt(), c.collected.value_or(-1)) << c.counts.dump();
        hub->removeFromParent();
    }
}

TEST_F(CollectGameLayerTest, DatesShowTheirPiecesAsReceived)
{
    // The dates are cut into pieces and copied as text, which is why "01" keeps its zero.
    // "2026-02" has two pieces, so the day stays empty. An empty result does not stop the dates
    // from being shown.
    open({{"issuccess", "success"}, {"result", nlohmann::json::object()}, {"starttime", "2026-01-05"}, {"endtime", "2026-02"}});
    EXPECT_EQ(text("beginYear"), "2026");
    EXPECT_EQ(text("beginMonth"), "01");
    EXPECT_EQ(text("beginDay"), "05");
    EXPECT_EQ(text("endYear"), "2026");
    EXPECT_EQ(text("endMonth"), "02");
    EXPECT_EQ(text("endDay"), "") << "a short date shows what it has";
}

TEST_F(CollectGameLayerTest, EachExchangeGivesItsGiftThenAsksForTheCountsAgain)
{
    struct Case {
        int exchange;
        const char* notice;
        std::vector<std::string> bank;
        std::int64_t diamonds;
    };
    // Each gift takes its own way: the first is a bank call of 1000, the second adds 100 to the
    // diamonds (50 to 150), and the third touches neither and only shows its notice.
    const Case cases[] = {
        {1, "恭喜你成功兑换了1000金币", {"host_call_out_bank 20 1000"}, 50},
        {2, "恭喜你成功兑换了100钻石。", {}, 150},
        {3, "恭喜你成功兑换了300话费碎片。", {}, 50},
    };
    for (const auto& c : cases) {
        // Set back for each round, because the second case raises it.
        host->setPlayerField(PlayerField::DIAMONDS, host::Value(std::int64_t{50}));
        host->clearCalls();
        open(listReply({{"le", 1}}));
        press(c.exchange, {{"issuccess", "success"}});
        // The recorded targets pile up over the rounds, so only the newest belongs to this press.
        EXPECT_EQ(web.targets(std::string(kActinfo) + kExchange).back(),
                  std::string(kActinfo) + kExchange + "?userid=7&type=" + std::to_string(c.exchange));
        EXPECT_EQ(notices(), (std::vector<std::string>{c.notice})) << c.exchange;
        EXPECT_EQ(host->callsNamed("host_call_out_bank"), c.bank) << c.exchange;
        EXPECT_EQ(host->playerField(PlayerField::DIAMONDS).toInt(), c.diamonds) << c.exchange;
        EXPECT_EQ(host->callsNamed("host_play_music"), (std::vector<std::string>{"host_play_music 5"}));
        hub->removeFromParent();
    }
    EXPECT_EQ(hits(kExchange), 3) << "one request a press";
    EXPECT_EQ(hits(kList), 6) << "one at opening and one after each exchange";
}

TEST_F(CollectGameLayerTest, AListAfterAnExchangeWiresEachButtonOnce)
{
    open(listReply({{"le", 1}}));
    press(3, {{"issuccess", "success"}});
    // The list asked for on the answer goes out with the next frame.
    advance(0.05);
    settle();
    // Without this second list the rest would prove nothing: it is the one that could wire the
    // buttons a second time and make one press send two requests.
    ASSERT_EQ(hits(kList), 2);
    // The notice has to be closed first, as it covers the buttons.
    tap(popup()->btn_left);
    ASSERT_TRUE(notices().empty());
    press(3, {{"issuccess", "success"}});
    EXPECT_EQ(hits(kExchange), 2);
}

TEST_F(CollectGameLayerTest, ARefusedExchangeSaysSoAndAnUnknownAnswerDoesNothing)
{
    open(listReply({{"le", 1}}));
    press(3, {{"issuccess", "error"}});
    EXPECT_EQ(notices(), (std::vector<std::string>{"兑换条件不满足，请前往渔场获取！"}));
    press(3, {{"issuccess", "later"}});
    EXPECT_EQ(notices().size(), 1u);
    // The one request counted is that of the opening.
    EXPECT_EQ(hits(kList), 1) << "no new list after a refusal";
}

TEST_F(CollectGameLayerTest, AnAnswerAfterTheHubClosedChangesNothing)
{
    open(listReply({{"le", 1}}));
    // press() is not used here because it settles; the hub has to go while the exchange is still
    // out.
    answer(kExchange, nlohmann::json{{"issuccess", "success"}}.dump());
    tap(panel->findChildByName("Button_1"));
    hub->removeFromParent();
    settle();
    EXPECT_TRUE(host->callsNamed("host_call_out_bank").empty());
    EXPECT_EQ(hits(kList), 1);
}


TEST_F(CollectGameLayerTest, APressWaitsForItsExchangeToCompleteOrFail)
{
    open(listReply({{"le", 1}}));
    // A failed transfer frees the press as a completed one does.
    for (const int status : {500, 200}) {
        // "later" is neither a success nor a refusal, so no popup opens and the button stays free
        // for the next round.
        answer(kExchange, nlohmann::json{{"issuccess", "later"}}.dump(), status);
        const int before = hits(kExchange);
        tap(panel->findChildByName("Button_2"));
        // The first request is still out at this point, so the second tap must send nothing.
        tap(panel->findChildByName("Button_2"));
        settle();
        EXPECT_EQ(hits(kExchange), before + 1) << status << ": one press, one request";
    }
    // Shows that the completed transfer freed the press too: one request from each round and this
    // one make three.
    tap(panel->findChildByName("Button_2"));
    settle();
    EXPECT_EQ(hits(kExchange), 3);
}

}  // namespace
