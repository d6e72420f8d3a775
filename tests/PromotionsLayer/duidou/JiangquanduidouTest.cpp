/*
 * Plays the server for the ticket exchange panel: requests are read back from the recording host,
 * and replies are encoded and delivered under the same command numbers. stages() delivers the list
 * that sets the looks of the rows, press() sends an exchange for a row, and a reply on the
 * exchange command settles it. An exchange reply names no stage, so the panel matches replies to
 * presses by the order of sending, and several tests depend on that order. Popups take the touches
 * while open and have to be closed before the next press.
 */
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "src/PromotionsLayer/duidou/Jiangquanduidou.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "tests/support/ScreenTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One command number serves both directions; the message type tells the request from the reply.
constexpr int kQuery = Jiangquanduidou::CMD::LOGIN_SERVER_ACTIVITY_QUERY;
constexpr int kExchange = Jiangquanduidou::CMD::LOGIN_SERVER_ACTIVITY_EXECUTE;
constexpr const char* kQueryRequest = "LoginServerActivity.LoginServerQueryDaliyActivityReq";
constexpr const char* kQueryReply = "LoginServerActivity.LoginServerQueryDaliyActivityResp";
constexpr const char* kExchangeRequest = "LoginServerActivity.LoginServerExecuteActivityReq";
constexpr const char* kExchangeReply = "LoginServerActivity.LoginServerExecuteActivityResp";

// The three looks a row can have, as read from what is visible and not from the data behind it.
enum class Row { Open, Exchanged, NotAvailable };

class JiangquanduidouTest : public ScreenTest {
protected:
    // The player fields are given starting totals before the panel is created. They differ from
    // the totals in the replies, so a sum could not pass for a new total.
    void SetUp() override
    {
        ScreenTest::SetUp();
        host->setPlayerField(3, host::Value(std::int64_t{500}));
        host->setPlayerField(6, host::Value(std::int64_t{40}));
        panel = Jiangquanduidou::create();
        scene->addChild(panel);
    }

    // Gives allows[i] to stage i + 1, so the stages run in row order. As a list can be delivered
    // again at any time, tests also use this to reopen rows.
    void stages(const std::vector<int>& allows)
    {
        nlohmann::json award = nlohmann::json::array();
        for (std::size_t i = 0; i < allows.size(); ++i) award.push_back({{"stage", i + 1}, {"allow", allows[i]}});
        ASSERT_TRUE(deliver(kQuery, kQueryReply, {{"daily", 1}, {"award", award}}));
    }

    // Rows count from 1 as the stages do, while the tables count from 0. Besides reading the look,
    // this checks that a button is enabled exactly when it shows and that one of the three looks
    // is on, so each call of rows() checks this for the whole panel.
    Row row(std::size_t k) const
    {
        const auto& button = panel->duihuanbuttontable.at(k - 1);
        const bool exchanged = panel->yiduihuanimagetable.at(k - 1)->isVisible();
        const bool unavailable = panel->duihuanjinyongtable.at(k - 1)->isVisible();
        EXPECT_EQ(button->isVisible(), button->isEnabled()) << "row " << k;
        EXPECT_EQ(int(button->isVisible()) + int(exchanged) + int(unavailable), 1) << "row " << k << " shows two looks";
        if (button->isVisible()) return Row::Open;
        return exchanged ? Row::Exchanged : Row::NotAvailable;
    }
    std::vector<Row> rows() const
    {
        std::vector<Row> all;
        for (std::size_t k = 1; k <= Jiangquanduidou::kRows; ++k) all.push_back(row(k));
        return all;
    }

    void press(std::size_t k) { tap(panel->duihuanbuttontable.at(k - 1)); }

    // Lists the stages of all exchanges sent so far, oldest first, so later checks in a test
    // include the earlier presses.
    std::vector<std::int64_t> sentStages() const
    {
        std::vector<std::int64_t> sent;
        for (const auto& body : sentBodies(kExchange, kExchangeRequest)) {
            EXPECT_EQ(body["activeid"], 1);
            sent.push_back(body["stage"].get<std::int64_t>());
        }
        return sent;
    }

    std::vector<std::string> popups() const
    {
        std::vector<std::string> texts;
        for (const auto& child : panel->getChildren()) {
            if (std::dynamic_pointer_cast<TipPopupLayer>(child)) {
                for (auto& text : labelTexts(child)) {
                    // Empty labels are left out, so an unused text in a popup does not count as a
                    // message.
                    if (!text.empty()) texts.push_back(std::move(text));
                }
            }
        }
        return texts;
    }

    // The popups are modal: the rows beneath take no press while one shows.
    void closePopups()
    {
        // A copy of the list: closing a popup takes it out of the panel's children, which would
        // upset a loop over the live list.
        const auto children = panel->getChildren();
        for (const auto& child : children) {
            if (auto popup = std::dynamic_pointer_cast<TipPopupLayer>(child)) tap(popup->btn_left);
        }
    }

    std::shared_ptr<Jiangquanduidou> panel;
};

constexpr auto O = Row::Open;
constexpr auto X = Row::Exchanged;
constexpr auto N = Row::NotAvailable;

TEST_F(JiangquanduidouTest, AsksOnceAndShowsEveryRowNotAvailableUntilTheAnswer)
{
    EXPECT_TRUE(host->subscribedCommands().contains(kQuery));
    EXPECT_TRUE(host->subscribedCommands().contains(kExchange));
    EXPECT_THAT(sentBodies(kQuery, kQueryRequest), ElementsAre(nlohmann::json{{"activeid", 1}}));
    EXPECT_EQ(rows(), std::vector<Row>(7, N));
}

TEST_F(JiangquanduidouTest, RowsFollowTheEntriesByPosition)
{
    struct Case {
        std::vector<int> allows;
        std::vector<Row> rows;
    };
    // 1 opens a row, -1 marks it exchanged and 0 makes it not available. The cases share one
    // panel, so each starts from the looks the one before left: the second changes rows 1 and 2
    // only, and in the last row 2 keeps the look that the third case gave it.
    const std::vector<Case> cases = {
        {{1, -1, 0, 1, -1, 0, 1}, {O, X, N, O, X, N, O}},
        // Fewer entries: the rest keep their look; more: the eighth is ignored.
        {{-1, 1}, {X, O, N, O, X, N, O}},
        {{0, 0, 0, 0, 0, 0, 0, 1}, {N, N, N, N, N, N, N}},
        // An unknown allow leaves its row as it was.
        {{1, 7, -1}, {O, N, X, N, N, N, N}},
    };
    for (const auto& c : cases) {
        stages(c.allows);
        EXPECT_EQ(rows(), c.rows) << ::testing::PrintToString(c.allows);
    }
}

TEST_F(JiangquanduidouTest, StagesInAnotherOrderStillSetTheRowsByPosition)
{
    // The first entry is for stage 7 and still sets row 1. The stage is kept beside the row, as
    // the check on the first record shows.
    ASSERT_TRUE(deliver(kQuery, kQueryReply,
                        {{"award", {{{"stage", 7}, {"allow", 1}}, {{"stage", 1}, {"allow", -1}}}}}));
    EXPECT_EQ(row(1), O);
    EXPECT_EQ(row(2), X);
    EXPECT_EQ(panel->duihuanstagetable.front().vipdengji, 7);
}

TEST_F(JiangquanduidouTest, ASuccessfulExchangeWritesTheNewTotalsAndMarksItsRow)
{
    stages({1, 1, 1, 0, 0, 0, 0});
    press(2);
    EXPECT_THAT(sentStages(), ElementsAre(2));
    // The reply carries new totals, not gains: 1200 is written to field 3 as it is, not added to
    // the 500 there. Row 2 is marked because its exchange is the one out.
    ASSERT_TRUE(deliver(kExchange, kExchangeReply, {{"prize", 25}, {"score", 1200}}));
    EXPECT_THAT(popups(), ElementsAre("兑换成功，请进入银行查询！"));
    EXPECT_THAT(host->callsNamed("host_call_set_userinfo"),
                ElementsAre("host_call_set_userinfo 3 1200", "host_call_set_userinfo 6 25"));
    EXPECT_EQ(rows(), (std::vector<Row>{O, X, O, N, N, N, N}));
}

TEST_F(JiangquanduidouTest, TotalsOfZeroAreWrittenAndNegativeOnesAreNot)
{
    struct Case {
        int prize;
        int score;
        std::vector<std::string> writes;
    };
    // Each total is judged by itself: with a prize of -3 the score of 70 is still written. Zero is
    // a real total and is written.
    const std::vector<Case> cases = {
        {25, 0, {"host_call_set_userinfo 3 0", "host_call_set_userinfo 6 25"}},
        {0, 0, {"host_call_set_userinfo 3 0", "host_call_set_userinfo 6 0"}},
        {-3, 70, {"host_call_set_userinfo 3 70"}},
    };
    int k = 1;
    for (const auto& c : cases) {
        // Opens all three rows again, including those exchanged in earlier rounds. Each case then
        // presses a row of its own.
        stages({1, 1, 1});
        host->clearCalls();
        press(k);
        ASSERT_TRUE(deliver(kExchange, kExchangeReply, {{"prize", c.prize}, {"score", c.score}}));
        EXPECT_EQ(host->callsNamed("host_call_set_userinfo"), c.writes) << c.prize << " " << c.score;
        EXPECT_EQ(row(k), X);
        closePopups();
        ++k;
    }
}

TEST_F(JiangquanduidouTest, AnErrorCodeIsARefusalThatChangesNothing)
{
    stages({1, 1});
    press(1);
    // The body is readable and holds zeros, which would be written as totals if the panel went by
    // the body. The error code 3 alone has to make it a refusal.
    const auto body = ProtobufHelper::funcGetProtobuf().encode(kExchangeReply, {{"prize", 0}, {"score", 0}});
    ASSERT_TRUE(host->deliverReply(kExchange, *body, 3));
    EXPECT_THAT(popups(), ElementsAre("兑换失败，请稍后再试！"));
    EXPECT_THAT(host->callsNamed("host_call_set_userinfo"), IsEmpty());
    EXPECT_EQ(row(1), O);
    // The refusal ended that exchange: the row may be pressed again.
    closePopups();
    press(1);
    EXPECT_THAT(sentStages(), ElementsAre(1, 1));
}

TEST_F(JiangquanduidouTest, EachReplyMarksTheRowOfTheOldestExchangeOut)
{
    stages({1, 1, 1, 1});
    // The exchanges out are now 3, 1 and 4, in that order, and the replies below are used up in
    // the same order.
    press(3);
    press(3);  // still out: not sent again
    press(1);
    press(4);
    EXPECT_THAT(sentStages(), ElementsAre(3, 1, 4));

    ASSERT_TRUE(deliver(kExchange, kExchangeReply, {{"prize", 1}, {"score", 1}}));
    EXPECT_EQ(rows(), (std::vector<Row>{O, O, X, O, N, N, N}));
    ASSERT_TRUE(host->deliverReply(kExchange, "", 9));  // row 1 refused
    EXPECT_EQ(row(1), O);
    // A lone 0xff byte announces a further byte that does not come, so it cannot be decoded. The
    // exchange still has to end, or the next reply would be taken for row 4.
    ASSERT_TRUE(host->deliverReply(kExchange, "\xff"));  // row 4: unreadable, over
    EXPECT_EQ(row(4), O);
    // Nothing is out any more: a stray reply marks nothing.
    ASSERT_TRUE(deliver(kExchange, kExchangeReply, {{"prize", 1}, {"score", 1}}));
    EXPECT_EQ(rows(), (std::vector<Row>{O, O, X, O, N, N, N}));
    EXPECT_TRUE(loggedContaining("no exchange out"));
}

TEST_F(JiangquanduidouTest, AReplyAfterThePanelClosedReachesNothing)
{
    stages({1});
    press(1);
    // The test still holds the panel, so it is the removal from the scene, not destruction, that
    // has to stop the reply.
    panel->removeFromParent();
    ASSERT_TRUE(deliver(kExchange, kExchangeReply, {{"prize", 1}, {"score", 1}}));
    EXPECT_THAT(host->callsNamed("host_call_set_userinfo"), IsEmpty());
}

}  // namespace
