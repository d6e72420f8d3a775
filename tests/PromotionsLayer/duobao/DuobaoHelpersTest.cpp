/*
 * Tests the prize draw's small helpers directly, without a panel: reply rows read into issues and
 * records, texts, the entry count, the countdown and the chain of number pages. JSON rows go
 * through FieldTable first, as numbers may come as strings or null. The chain collects pages that
 * can arrive in any order, and three things show its end: the result of complete(), the busy
 * indicator and a callback. The tests on the indicator need the recording host and so use a
 * fixture; the others need no set-up.
 */
#include "src/PromotionsLayer/duobao/DuobaoCountdownTexts.h"
#include "src/PromotionsLayer/duobao/DuobaoEntryCount.h"
#include "src/PromotionsLayer/duobao/DuobaoIssue.h"
#include "src/PromotionsLayer/duobao/DuobaoNumbersChain.h"
#include "src/PromotionsLayer/duobao/DuobaoRecord.h"
#include "src/PromotionsLayer/duobao/DuobaoTexts.h"
#include "src/ui/web/BusyIndicator.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

DuobaoIssue issueOf(const nlohmann::json& row) { return DuobaoIssue::fromReply(FieldTable::fromJson(row)); }

TEST(DuobaoIssueTest, TheFirstRuleThatHoldsDecidesTheState)
{
    struct Case {
        nlohmann::json row;
        DuobaoIssue::State state;
    };
    // The order is drawn, full, joined, not joined. The second row has status1 set and is still
    // drawn; the third is full although the player joined. Numbers in strings count as numbers,
    // while "drawn" is not one and so does not make the issue drawn.
    const Case cases[] = {
        {{{"status", 1}, {"play_num", 500}, {"playing_num", 10}}, DuobaoIssue::DRAWN},
        {{{"status", "1"}, {"status1", 1}, {"play_num", 500}, {"playing_num", 3}}, DuobaoIssue::DRAWN},
        {{{"status", 0}, {"status1", 1}, {"play_num", 200}, {"playing_num", 200}}, DuobaoIssue::FULL},
        {{{"status", "0"}, {"play_num", "200"}, {"playing_num", "200"}}, DuobaoIssue::FULL},
        // Only equality fills an issue.
        {{{"status", 0}, {"status1", 0}, {"play_num", 200}, {"playing_num", 201}}, DuobaoIssue::NOT_JOINED},
        {{{"status", 0}, {"status1", 1}, {"play_num", 200}, {"playing_num", 199}}, DuobaoIssue::JOINED},
        {{{"status", "0"}, {"status1", 0}, {"play_num", 200}, {"playing_num", 0}}, DuobaoIssue::NOT_JOINED},
        {{{"status", "drawn"}, {"status1", 0}, {"play_num", 200}, {"playing_num", 5}}, DuobaoIssue::NOT_JOINED},
    };
    for (const auto& c : cases) EXPECT_EQ(issueOf(c.row).state(), c.state) << c.row.dump();
}

TEST(DuobaoIssueTest, ProgressIsAWholePercentAndOneForAnyShareBelowOne)
{
    struct Case {
        nlohmann::json taken;
        nlohmann::json places;
        const char* shown;
    };
    // Shares are cut and not rounded: 999 of 1000 is 99.9 and shows 99%. Above zero the least is
    // 1%, so 3 of 500 (0.6) and 1 of 1000 (0.1) both show 1%. Zero or negative places give 0%
    // instead of a division.
    const Case cases[] = {{0, 500, "0%"},   {3, 500, "1%"},  {1, 1000, "1%"}, {999, 1000, "99%"},
                          {500, 500, "100%"}, {"7", "10", "70%"}, {0, 0, "0%"},   {5, 0, "0%"},
                          {5, -3, "0%"}};
    for (const auto& c : cases) {
        const auto issue = issueOf({{"playing_num", c.taken}, {"play_num", c.places}});
        EXPECT_EQ(DuobaoTexts::percent(issue.progress()), c.shown) << c.taken << "/" << c.places;
    }
}

TEST(DuobaoIssueTest, OnlyAPictureNameBecomesAPath)
{
    EXPECT_EQ(issueOf({{"pic_path", "phonecard_50-b"}}).picturePath("test"),
              "src/PromotionsLayer/res/jiangquanduobao/allpic/phonecard_50-b.png");
    // The name is put between a fixed folder and ".png". A slash or a dot could lead out of that
    // folder or double the extension, so such names give no path, and neither does an empty or
    // non-ASCII one.
    for (const char* name : {"", "../../etc/passwd", "a/b", "name.png", "名字"}) {
        EXPECT_EQ(issueOf({{"pic_path", name}}).picturePath("test"), std::nullopt) << name;
    }
    EXPECT_EQ(issueOf({{"pic_path", nullptr}}).picturePath("test"), std::nullopt);
}

TEST(DuobaoTextsTest, NumbersWithLeadingZeros)
{
    // The width is a minimum of eight digits: 1024 is padded, and a number of nine digits is kept
    // whole.
    EXPECT_EQ(DuobaoTexts::issueNumber(1024), "00001024");
    EXPECT_EQ(DuobaoTexts::issueNumber(123456789), "123456789");
    EXPECT_EQ(DuobaoTexts::luckyNumber(42), "00042");
    EXPECT_EQ(DuobaoTexts::joinedTimes(3), "你已参与3次夺宝");
}

TEST(DuobaoEntryCountTest, AStepThatPassesALimitChangesNothing)
{
    struct Case {
        std::int64_t placesLeft;
        std::vector<std::int64_t> steps;
        std::vector<std::int64_t> counts;  // after each step
    };
    // The count starts at 1 and stays between 1 and the places left. A step too far is refused,
    // not cut to the limit: with 3 places a step of 5 leaves 1, not 3. With 10 places, 6 + 5 is
    // refused and the single steps then go on from 6. With no places left it still stays at 1.
    const Case cases[] = {
        {3, {1, 1, 1}, {2, 3, 3}},
        {3, {5}, {1}},
        {3, {-1}, {1}},
        {10, {5, 5, 1, 1, 1, -1}, {6, 6, 7, 8, 9, 8}},
        {200, {100, 50, 10, 5, 1, 100, 50}, {101, 151, 161, 166, 167, 167, 167}},
        {0, {1, -1}, {1, 1}},
    };
    for (const auto& c : cases) {
        DuobaoEntryCount count(c.placesLeft);
        std::vector<std::int64_t> counts;
        for (auto step : c.steps) {
            count.step(step);
            counts.push_back(count.count());
        }
        EXPECT_EQ(counts, c.counts) << c.placesLeft;
    }
}

TEST(DuobaoCountdownTextsTest, HoursWithoutAndTheRestWithLeadingZeros)
{
    struct Case {
        std::int64_t seconds;
        const char* hours;
        const char* minutes;
        const char* secs;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours do not turn over into days, so
    // 360000 gives 100, and a negative time reads as zero.
    const Case cases[] = {{3725, "1", "02", "05"},   {59, "0", "00", "59"}, {360000, "100", "00", "00"},
                          {0, "0", "00", "00"},      {-5, "0", "00", "00"}};
    for (const auto& c : cases) {
        const auto texts = DuobaoCountdownTexts::of(c.seconds);
        EXPECT_EQ(texts.hours, c.hours) << c.seconds;
        EXPECT_EQ(texts.minutes, c.minutes) << c.seconds;
        EXPECT_EQ(texts.seconds, c.secs) << c.seconds;
    }
}

TEST(DuobaoRecordTest, TheWinnerIsThePlayerByNumber)
{
    const auto record = [](const nlohmann::json& row) { return DuobaoRecord::fromReply(FieldTable::fromJson(row)); };
    EXPECT_TRUE(record({{"lottery_userid", "7"}, {"status1", 0}}).awaitsPrizeForm(7));
    // Same winner, but status1 is 1, so no form is awaited any more; isWonBy() does not look at
    // status1.
    EXPECT_FALSE(record({{"lottery_userid", 7}, {"status1", 1}}).awaitsPrizeForm(7));
    EXPECT_TRUE(record({{"lottery_userid", 7}, {"status1", 1}}).isWonBy(7));
    EXPECT_FALSE(record({{"lottery_userid", 12}, {"status1", 0}}).isWonBy(7));
    // A null winner is no player at all and must not be read as player 0.
    EXPECT_FALSE(record({{"lottery_userid", nullptr}}).isWonBy(0));
    EXPECT_EQ(record({{"lottery_num", nullptr}}).lottery_num, std::nullopt);
    // The leading zeros do not make the number octal: "00311" is 311.
    EXPECT_EQ(record({{"lottery_num", "00311"}}).lottery_num, 311);
}

TEST(DuobaoNumbersChainTest, ThePageCountIsBounded)
{
    struct Case {
        nlohmann::json totalpage;
        std::size_t pages;
    };
    // Zero, negative, null and unreadable counts give no pages, and larger ones stop at 100. The
    // last value does not fit in 32 bits and must reach the bound instead of wrapping round.
    const Case cases[] = {{3, 3},     {"3", 3},   {0, 0},     {-2, 0},    {"abc", 0},
                          {nullptr, 0}, {100, 100}, {150, 100}, {"99999999999", 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(DuobaoNumbersChain::pageCount(FieldTable::fromJson({{"totalpage", c.totalpage}})), c.pages) << c.totalpage.dump();
    }
}

TEST(DuobaoNumbersChainTest, APageGivesItsNumbersOnlyOnASuccess)
{
    const auto page = [](const nlohmann::json& reply) {
        return DuobaoNumbersChain::pageOf(FieldTable::fromJson(reply));
    };
    const auto success = page({{"issuccess", "success"}, {"result", {{{"serial_num", 7}}, {{"serial_num", "12"}}}}});
    EXPECT_TRUE(success.accepted);
    EXPECT_THAT(success.numbers, ElementsAre("00007", "00012"));
    // An error reply is accepted because it was read, though its rows are dropped. This sets it
    // apart from the default Page that stands for a failed transfer.
    const auto error = page({{"issuccess", "error"}, {"result", {{{"serial_num", 7}}}}});
    EXPECT_TRUE(error.accepted);
    EXPECT_TRUE(error.numbers.empty());
}

// The chain over a recording host, which counts the busy indicator's calls.
class DuobaoNumbersChainBusyTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        // The indicator is handed to the chain, which switches it off at its end, so each test
        // starts with one call already recorded.
        chain = std::make_shared<DuobaoNumbersChain>(BusyIndicator::show());
    }

    std::shared_ptr<DuobaoNumbersChain> chain;

    static DuobaoNumbersChain::Page page(std::vector<std::string> numbers)
    {
        return {.accepted = true, .numbers = std::move(numbers)};
    }
    std::vector<std::string> busyCalls() const { return host->callsNamed("host_set_wait_state"); }
};

TEST_F(DuobaoNumbersChainBusyTest, PagesInAnyOrderComeOutInPageOrderAndTheBusyIndicatorGoesOffOnce)
{
    const std::vector<std::vector<std::size_t>> orders = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {3, 2, 1}};
    for (const auto& order : orders) {
        // The old chain has to go before the calls are cleared. Assigning alone would create the
        // new one first, and the old chain's switching off could then fall among the new calls.
        chain.reset();
        host->clearCalls();
        chain = std::make_shared<DuobaoNumbersChain>(BusyIndicator::show());
        chain->expect(3);
        std::vector<bool> ended;
        // complete() returns true for the page that arrives last, whatever its number: with the
        // order 3, 1, 2 that is page 2.
        for (auto p : order) ended.push_back(chain->complete(p, page({"0000" + std::to_string(p)})));
        EXPECT_EQ(ended, (std::vector<bool>{false, false, true}));
        EXPECT_THAT(chain->numbers(), ElementsAre("00001", "00002", "00003"));
        EXPECT_TRUE(chain->lastPageAccepted());
        EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    }
}

TEST_F(DuobaoNumbersChainBusyTest, AFailedPageAddsNothingAndAFailedLastPageOpensNothing)
{
    chain->expect(3);
    // A failed page still counts as arrived, or the chain could not end; it only adds no numbers.
    EXPECT_FALSE(chain->complete(2, {}));
    EXPECT_FALSE(chain->complete(3, page({"00005"})));
    // Once only, and only pages of the chain.
    EXPECT_FALSE(chain->complete(3, page({"00009"})));
    EXPECT_FALSE(chain->complete(4, page({"00009"})));
    EXPECT_FALSE(chain->complete(0, page({"00009"})));
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1"));
    EXPECT_TRUE(chain->complete(1, page({"00001"})));
    EXPECT_THAT(chain->numbers(), ElementsAre("00001", "00005"));
    EXPECT_TRUE(chain->lastPageAccepted());

    // The chain also works without an indicator.
    auto lastFails = std::make_shared<DuobaoNumbersChain>(nullptr);
    lastFails->expect(2);
    lastFails->complete(1, page({"00001"}));
    EXPECT_TRUE(lastFails->complete(2, {}));
    EXPECT_FALSE(lastFails->lastPageAccepted());
}

TEST_F(DuobaoNumbersChainBusyTest, AbandonedOrEmptyTheChainLetsGoOnce)
{
    // The page count is not known yet here; abandoning ends the chain all the same, and pages that
    // come later are refused.
    chain->abandon();
    chain->abandon();
    EXPECT_TRUE(chain->done());
    EXPECT_FALSE(chain->complete(1, page({"00001"})));
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));

    chain.reset();
    host->clearCalls();
    chain = std::make_shared<DuobaoNumbersChain>(BusyIndicator::show());
    // With no pages to wait for, the chain ends inside expect() itself, and there is no last page
    // that could have been accepted.
    chain->expect(0);
    EXPECT_TRUE(chain->done());
    EXPECT_FALSE(chain->lastPageAccepted());
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
}

TEST(DuobaoNumbersChainTest, ItsEndIsToldOnceHoweverItEnds)
{
    const std::pair<const char*, std::function<void(DuobaoNumbersChain&)>> ways[] = {
        {"abandoned twice", [](DuobaoNumbersChain& chain) { chain.abandon(), chain.abandon(); }},
        {"no pages", [](DuobaoNumbersChain& chain) { chain.expect(0); }},
        {"every page, one twice", [](DuobaoNumbersChain& chain) {
             chain.expect(2);
             chain.complete(2, {});
             chain.complete(1, {});
             chain.complete(1, {});
             chain.abandon();
         }},
    };
    for (const auto& [what, end] : ways) {
        // Declared before the chain, so it outlives the callback that refers to it.
        int told = 0;
        DuobaoNumbersChain chain(nullptr, [&told] { ++told; });
        end(chain);
        EXPECT_EQ(told, 1) << what;
    }
}

}  // namespace
