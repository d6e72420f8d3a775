/*
 * Checks how a reply from the host is handed to the registered listeners: in order of
 * registration, each after its own removal of the loading indicator, and with changes to the list
 * allowed while a dispatch runs. The fixture makes listeners that write to one log; a test feeds
 * in replies, directly or through the fake host, and compares the log. Listeners are registered
 * through free functions and not on an object of the test, so the fixture keeps each one it makes
 * and unregisters it at the end.
 */
#include "src/net/CommandHandler.h"

#include "src/entries.h"
#include "tests/support/SystemTest.h"

#include <string>
#include <vector>

namespace {

using CommandHandler::ReplyListener;

class CommandHandlerTest : public SystemTest {
protected:
    void TearDown() override
    {
        // The listeners capture the fixture, so one left registered would write to the log of a
        // destroyed object. Some were never registered or are already removed; removing those does
        // nothing.
        for (const auto& l : owned) CommandHandler::removeCommandListener(l);
        SystemTest::TearDown();
    }

    // A listener that logs its name and how often the loading indicator was
    // removed before it ran, then does `extra`.
    ReplyListener listener(const std::string& name, std::function<void()> extra = {})
    {
        // The removal count is read when the listener runs, which shows that the removal came
        // before the call. Command 999 with body "xy" gives "a:999:xy:2 after 1 removals" in the
        // first listener.
        auto l = std::make_shared<CommandHandler::ReplyFunction>(
            [this, name, extra](int command, const std::string& body, int, int length) {
                log.push_back(name + ":" + std::to_string(command) + ":" + body + ":" + std::to_string(length) +
                              " after " + std::to_string(host->removeLoadingCount()) + " removals");
                // An empty function tests false here; calling it would throw.
                if (extra) extra();
            });
        owned.push_back(l);
        return l;
    }

    void reply(int command, const std::string& body = "")
    {
        funcReceiveCommandFromHost(command, body, 0, static_cast<int>(body.size()));
    }

    std::vector<ReplyListener> owned;
    std::vector<std::string> log;
};

TEST_F(CommandHandlerTest, ReplyWithNoListenerCallsNothingAndKeepsTheLoadingIndicator)
{
    // The count stays 0 because a removal belongs to a listener's turn and not to the arrival of a
    // reply.
    reply(831);
    EXPECT_EQ(host->removeLoadingCount(), 0);
}

TEST_F(CommandHandlerTest, EveryListenerHearsEveryReplyAfterOneIndicatorRemovalEach)
{
    CommandHandler::funcRegistCommandLitener(listener("a"));
    CommandHandler::funcRegistCommandLitener(listener("b"));
    reply(999, "xy");
    EXPECT_EQ(log, (std::vector<std::string>{"a:999:xy:2 after 1 removals", "b:999:xy:2 after 2 removals"}));
}

TEST_F(CommandHandlerTest, ListenerThatRemovesItselfDoesNotStopTheOthers)
{
    // Declared before it is assigned: the lambda captures the variable by reference and reads it
    // when it runs. A capture by value would copy a null pointer.
    ReplyListener first;
    first = listener("first", [&] { CommandHandler::removeCommandListener(first); });
    CommandHandler::funcRegistCommandLitener(first);
    CommandHandler::funcRegistCommandLitener(listener("second"));
    CommandHandler::funcRegistCommandLitener(listener("third"));
    reply(1);
    // The first reply runs all three (removals 1 to 3), the second only the two that are left (4
    // and 5).
    reply(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1::0 after 1 removals", "second:1::0 after 2 removals",
                                             "third:1::0 after 3 removals", "second:2::0 after 4 removals",
                                             "third:2::0 after 5 removals"}));
}

TEST_F(CommandHandlerTest, ListenerRemovedByAnEarlierOneIsSkippedWithoutIndicatorRemoval)
{
    auto victim = listener("victim");
    // The remover is registered ahead of its victim, so the victim is still listed when the
    // dispatch starts and is gone when its turn comes. That check precedes the indicator removal,
    // so the count stays at 1.
    CommandHandler::funcRegistCommandLitener(listener("remover", [&] { CommandHandler::removeCommandListener(victim); }));
    CommandHandler::funcRegistCommandLitener(victim);
    reply(5);
    EXPECT_EQ(log, (std::vector<std::string>{"remover:5::0 after 1 removals"}));
    EXPECT_EQ(host->removeLoadingCount(), 1);
}

TEST_F(CommandHandlerTest, ListenerAddedDuringDispatchFirstHearsTheNextReply)
{
    auto late = listener("late");
    CommandHandler::funcRegistCommandLitener(listener("adder", [&] { CommandHandler::funcRegistCommandLitener(late); }));
    reply(1);
    // The adder registers `late` again during this reply. A listener is kept once, so `late` is
    // heard a single time.
    reply(2);
    EXPECT_EQ(log, (std::vector<std::string>{"adder:1::0 after 1 removals", "adder:2::0 after 2 removals",
                                             "late:2::0 after 3 removals"}));
}

TEST_F(CommandHandlerTest, ListenersAreKeptOnceAndRemovedByIdentity)
{
    auto a = listener("a");
    auto twin = listener("a");  // same behaviour, another object
    CommandHandler::funcRegistCommandLitener(a);
    CommandHandler::funcRegistCommandLitener(a);
    // Null is not stored, so the size stays 1 after three registrations.
    CommandHandler::funcRegistCommandLitener(nullptr);
    EXPECT_EQ(CommandHandler::CommandHandler_Listeners().size(), 1u);
    EXPECT_FALSE(CommandHandler::funcCheckIsHaveSameListener(twin));

    CommandHandler::removeCommandListener(twin);
    CommandHandler::removeCommandListener(nullptr);
    EXPECT_TRUE(CommandHandler::funcCheckIsHaveSameListener(a));
    CommandHandler::removeCommandListener(a);
    EXPECT_FALSE(CommandHandler::funcCheckIsHaveSameListener(a));
    EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty());
}

TEST_F(CommandHandlerTest, ConnectionLossWalksASnapshotToo)
{
    std::vector<std::string> heard;
    CommandHandler::BrokenListener second = std::make_shared<CommandHandler::BrokenFunction>([&] { heard.push_back("second"); });
    // This listener takes itself out while the walk is under way; `second` must still be reached.
    CommandHandler::BrokenListener first = std::make_shared<CommandHandler::BrokenFunction>([&] {
        heard.push_back("first");
        CommandHandler::removeConnectionBrokenListener(first);
    });
    CommandHandler::funcRegistConnectBrokenLitener(first);
    CommandHandler::funcRegistConnectBrokenLitener(second);
    funcConnectBroken();
    // TearDown covers reply listeners only. This one holds a reference to the local `heard`, so it
    // has to go before the test returns.
    CommandHandler::removeConnectionBrokenListener(second);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(host->removeLoadingCount(), 0);
}

TEST_F(CommandHandlerTest, TheHostReachesTheChannelThroughTheRegisteredEntries)
{
    CommandHandler::funcRegistCommandLitener(listener("screen"));
    // The reply goes in through the fake host, so the whole path from the host to the listener is
    // covered.
    host->registerCMDHandler(831);
    EXPECT_TRUE(host->deliverReply(831, "b"));
    EXPECT_EQ(log, (std::vector<std::string>{"screen:831:b:1 after 1 removals"}));
}

}  // namespace
