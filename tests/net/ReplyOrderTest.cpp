/*
 * Checks that replies are paired with requests by order when two screens send the same command.
 * Each screen keeps an OrderedRequests, and its listener hears every reply but takes one only when
 * answered() returns a page, that is, when its own request is the oldest out. The order spans both
 * screens, so the pairing has to survive stray replies, closed screens, failed sends and a lost
 * connection.
 */
#include "src/net/OrderedRequests.h"

#include "src/entries.h"
#include "tests/support/ScreenTest.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRank = 847;
constexpr auto kRankReq = "LoginServerActionHd.GetActionRankReq";

// Two screens that send the same command and hear every reply of it; each
// logs the replies it takes as its own.
class ReplyOrderTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The requests are encoded with this file, so it has to be registered before the first
        // send.
        ProtobufHelper::registerPBFileOnce("src/PromotionsLayer/sportpb/LoginServerActionHd.pb");
        listen("main", main);
        listen("ranking", ranking);
    }

    void TearDown() override
    {
        for (const auto& l : listeners) CommandHandler::removeCommandListener(l);
        ScreenTest::TearDown();
    }

    void listen(const std::string& name, const std::shared_ptr<OrderedRequests<int>>& requests)
    {
        // Holds the requests weakly, so that a test can close a screen by resetting its pointer;
        // an owning copy would keep them alive.
        auto l = std::make_shared<CommandHandler::ReplyFunction>(
            [this, name, weak = std::weak_ptr(requests)](int command, const std::string&, int, int) {
                const auto out = weak.lock();
                // Checks the command before asking answered(), so a reply of another command does
                // not use up a request.
                if (command != kRank || !out) return;
                if (const auto page = out->answered()) taken.push_back(name + " " + std::to_string(*page));
            });
        listeners.push_back(l);
        CommandHandler::funcRegistCommandLitener(l);
    }

    static void send(OrderedRequests<int>& requests, int page)
    {
        // The page is both the value remembered for the reply and a field of the message.
        EXPECT_TRUE(requests.send(page, kRankReq, {{"actionid", 2}, {"count", 10}, {"pagesize", page}}));
    }

    // The body is empty: the pairing rests on order and not on content.
    static void reply(int command = kRank) { funcReceiveCommandFromHost(command, "", 0, 0); }

    std::shared_ptr<OrderedRequests<int>> main = std::make_shared<OrderedRequests<int>>(kRank);
    std::shared_ptr<OrderedRequests<int>> ranking = std::make_shared<OrderedRequests<int>>(kRank);
    std::vector<CommandHandler::ReplyListener> listeners;
    std::vector<std::string> taken;
};

TEST_F(ReplyOrderTest, EachReplyGoesToTheScreenWhoseRequestIsOldestOut)
{
    send(*main, 1);
    send(*ranking, 1);
    send(*ranking, 2);
    send(*main, 7);
    // Each reply is heard by both listeners and taken by one, so eight calls leave four entries.
    for (int i = 0; i < 4; ++i) reply();
    EXPECT_EQ(taken, (std::vector<std::string>{"main 1", "ranking 1", "ranking 2", "main 7"}));
    EXPECT_FALSE(main->anyOut());
    EXPECT_FALSE(ranking->anyOut());
}

TEST_F(ReplyOrderTest, ReplyWithNothingOutOrOfAnotherCommandIsNobodysAndKeepsThePairing)
{
    // Comes with nothing out. It must not be held against the request sent next.
    reply();
    send(*ranking, 1);
    reply(845);
    reply();
    EXPECT_EQ(taken, (std::vector<std::string>{"ranking 1"}));
}

TEST_F(ReplyOrderTest, ReplyToAClosedScreensRequestIsNobodysAndTheNextGoesOn)
{
    send(*main, 1);
    send(*ranking, 1);
    // The listener of `main` now finds its weak pointer expired and returns, so the two replies
    // bring only the page of `ranking`.
    main.reset();
    reply();
    reply();
    EXPECT_EQ(taken, (std::vector<std::string>{"ranking 1"}));
}

TEST_F(ReplyOrderTest, RequestThatDidNotGoOutAwaitsNoReply)
{
    // The text does not encode as a page size, so send() fails. Were the request counted all the
    // same, the next reply would be held for `main` and `ranking` would get nothing.
    EXPECT_FALSE(main->send(1, kRankReq, {{"pagesize", "not a number"}}));
    EXPECT_FALSE(main->anyOut());
    send(*ranking, 1);
    reply();
    EXPECT_EQ(taken, (std::vector<std::string>{"ranking 1"}));
}

TEST_F(ReplyOrderTest, NothingIsAwaitedAfterTheConnectionIsLost)
{
    send(*main, 1);
    // Forgets page 1 of `main`. Otherwise the next reply would go to it instead of to `ranking`.
    funcConnectBroken();
    send(*ranking, 1);
    reply();
    send(*main, 2);
    reply();
    EXPECT_EQ(taken, (std::vector<std::string>{"ranking 1", "main 2"}));
}

}  // namespace
