/*
 * Checks a registry of named event listeners and a reply channel built on it. The registry files
 * listeners under upper-cased names, returns a handle for each, and on dispatch lets a listener's
 * answer continue the walk, stop it or remove the listener. The channel passes host replies to its
 * listeners through one registry shared by the tests, so its fixture empties that registry after
 * each test. Most expectations compare the list of calls that recording listeners wrote down.
 */
#include "src/net/alternative/CommandEventHandler.h"
#include "src/net/alternative/EventProtocol.h"
#include "tests/support/SystemTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Listeners that write down who heard what, answering as told.
class Heard {
public:
    // The listener captures this object, so a Heard must outlive each dispatch that can reach it.
    // Command 815 with data "xy" is noted as "a:815:xy".
    EventListener listener(std::string who, ListenerResult answer = ListenerResult::Continue)
    {
        return std::make_shared<EventFunction>([this, who, answer](int command, const std::string& data) {
            calls.push_back(who + ":" + std::to_string(command) + ":" + data);
            return answer;
        });
    }

    std::vector<std::string> calls;
};

CommandEvent event(std::string name, int command = 1, std::string data = "d")
{
    // The target starts as null and dispatchEvent fills it in. Tests keep the event in a variable
    // because dispatching writes to it.
    return CommandEvent{std::move(name), command, std::move(data), nullptr};
}

TEST(EventProtocolTest, NamesAreUpperCasedAndHandlesCountUp)
{
    EventProtocol registry;
    Heard heard;
    EXPECT_EQ(registry.addEventListener("command_handler", heard.listener("a")), "HANDLE_1");
    EXPECT_EQ(registry.addEventListener("COMMAND_HANDLER", heard.listener("b")), "HANDLE_2");
    // The handle number runs on across names: the first listener of "other" gets 3, not 1.
    EXPECT_EQ(registry.addEventListener("other", heard.listener("c")), "HANDLE_3");

    auto reply = event("Command_Handler", 815, "xy");
    registry.dispatchEvent(reply);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"a:815:xy", "b:815:xy"})) << "in order of registration";
    EXPECT_EQ(reply.name, "COMMAND_HANDLER") << "the name is written back";
    EXPECT_EQ(reply.target, &registry);

    auto nobody = event("nobody");
    registry.dispatchEvent(nobody);
    EXPECT_EQ(nobody.target, nullptr) << "a name without listeners stops before the target is set";

    // Two listeners are left after this, so a handle made from the number of entries would be
    // HANDLE_3 a second time.
    registry.removeEventListener("command_handler", "HANDLE_1");
    EXPECT_EQ(registry.addEventListener("x", heard.listener("d")), "HANDLE_4") << "handles are never reused";
}

TEST(EventProtocolTest, AnswersStopOrRemove)
{
    // Listener "a" gives the answer under test and "b" answers Continue. Two dispatches tell the
    // answers apart: Stop keeps "b" from hearing but leaves "a" registered, while Remove lets "b"
    // hear and shows its effect in the second dispatch.
    struct Case {
        ListenerResult firstAnswer;
        std::vector<std::string> firstDispatch;
        std::vector<std::string> secondDispatch;
    };
    const Case cases[] = {
        {ListenerResult::Continue, {"a:1:d", "b:1:d"}, {"a:1:d", "b:1:d"}},
        {ListenerResult::Stop, {"a:1:d"}, {"a:1:d"}},
        {ListenerResult::Remove, {"a:1:d", "b:1:d"}, {"b:1:d"}},
    };
    for (const auto& c : cases) {
        EventProtocol registry;
        Heard heard;
        registry.addEventListener("e", heard.listener("a", c.firstAnswer));
        registry.addEventListener("e", heard.listener("b"));
        auto first = event("e");
        registry.dispatchEvent(first);
        // The number of the answer is printed on failure to tell which case it was.
        EXPECT_EQ(heard.calls, c.firstDispatch) << static_cast<int>(c.firstAnswer);
        heard.calls.clear();
        auto second = event("e");
        registry.dispatchEvent(second);
        EXPECT_EQ(heard.calls, c.secondDispatch) << static_cast<int>(c.firstAnswer);
    }
}

TEST(EventProtocolTest, RemovesByHandleByListenerOrAll)
{
    EventProtocol registry;
    Heard heard;
    const auto shared = heard.listener("twice");
    registry.addEventListener("e", shared);
    // The same listener may be filed twice under one name. Each entry has its own handle, so
    // either can be removed alone.
    const auto second = registry.addEventListener("e", shared);
    registry.addEventListener("e", heard.listener("kept"));
    registry.addEventListener("f", heard.listener("f"));

    // Removal upper-cases the name as well, so "E" finds what was added as "e".
    registry.removeEventListener("E", shared);
    auto e = event("e");
    registry.dispatchEvent(e);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"twice:1:d", "kept:1:d"})) << "only the first entry goes";

    heard.calls.clear();
    registry.removeEventListener("e", second);
    // An unknown handle is ignored and the other entries stay.
    registry.removeEventListener("e", "HANDLE_99");
    // The first dispatch rewrote the event's name to "E", which still finds the same listeners, so
    // the event can be sent again.
    registry.dispatchEvent(e);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"kept:1:d"}));

    heard.calls.clear();
    // Clears a single name; the listener of "f" must still be heard below.
    registry.removeAllEventListenersForEvent("e");
    auto f = event("f");
    registry.dispatchEvent(e);
    registry.dispatchEvent(f);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"f:1:d"}));

    heard.calls.clear();
    registry.removeAllEventListeners();
    registry.dispatchEvent(f);
    EXPECT_TRUE(heard.calls.empty());
}

TEST(EventProtocolTest, ListenersChangedDuringADispatch)
{
    EventProtocol registry;
    Heard heard;
    // Captured by reference because the handle exists only once the second listener is added. It
    // is set before the dispatch in which the first listener reads it.
    std::string laterHandle;
    registry.addEventListener("e", std::make_shared<EventFunction>([&](int, const std::string&) {
                                  heard.calls.push_back("first");
                                  registry.removeEventListener("e", laterHandle);
                                  // Filed under the very name being dispatched; the running walk
                                  // must not pick it up.
                                  registry.addEventListener("e", heard.listener("added"));
                                  return ListenerResult::Continue;
                              }));
    laterHandle = registry.addEventListener("e", heard.listener("removed"));
    auto e = event("e");
    registry.dispatchEvent(e);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"first"})) << "removed is skipped, added waits";
}

// A target with a member function to bind; it records the commands that reach it.
struct Screen {
    ListenerResult onReply(int command, const std::string&)
    {
        commands.push_back(command);
        return ListenerResult::Continue;
    }
    std::vector<int> commands;
};

class CommandEventHandlerTest : public SystemTest {
protected:
    void TearDown() override
    {
        // The listeners point to a Heard local to the test. Left in the shared registry, they
        // would write to a dead object at the next dispatch.
        CommandEventHandler::UIUpdateNotifyCenter().removeAllEventListeners();
        SystemTest::TearDown();
    }
};

TEST_F(CommandEventHandlerTest, RepliesReachBoundTargetsWhileTheyLive)
{
    auto screen = std::make_shared<Screen>();
    CommandEventHandler::funcRegistCommandLitener(screen, &Screen::onReply);
    Heard heard;
    CommandEventHandler::funcRegistCommandLitener(heard.listener("plain"));

    // The listeners take only the command and the data, so the last two arguments do not show up
    // in what they record.
    CommandEventHandler::funcReceiveCommandFromHost(846, "body", 5, 4);
    EXPECT_EQ(screen->commands, (std::vector<int>{846}));
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"plain:846:body"}));

    std::weak_ptr<Screen> gone = screen;
    // Drops the test's owning pointer. The weak pointer expires only if the binding keeps no
    // owning pointer of its own.
    screen.reset();
    EXPECT_TRUE(gone.expired()) << "the registry holds its targets weakly";
    CommandEventHandler::funcReceiveCommandFromHost(847, "", 0, 0);
    EXPECT_EQ(heard.calls.back(), "plain:847:") << "a gone target lets the dispatch go on";
}

TEST_F(CommandEventHandlerTest, CanBecomeTheHostsReplyDispatcher)
{
    Heard heard;
    CommandEventHandler::funcRegistCommandLitener(heard.listener("keyed"));
    // Makes this channel the receiver of host replies, so it has to run before the reply is
    // delivered.
    CommandEventHandler::funcRegistReceiveInterface2Host();
    host->registerCMDHandler(850);
    ASSERT_TRUE(host->deliverReply(850, "z"));
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"keyed:850:z"}));
    EXPECT_EQ(host->removeLoadingCount(), 0) << "this dispatcher leaves the loading indicator alone";
}

}  // namespace
