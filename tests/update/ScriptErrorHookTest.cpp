/*
 * Checks the hook that receives errors nobody caught: it prints a banner to the log, reports
 * message and stack to the host, writes one crash entry and hands the error back unchanged. The
 * first tests call the hook directly with exceptions, texts and already reported errors, with and
 * without a host. The last one installs it through the launcher and lets errors escape from a
 * timer, an action, a touch and a host call, to see that each arrives once with the stack of its
 * throw.
 */
#include "src/update/ScriptErrorHook.h"

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/TouchListener.h"
#include "src/entries.h"
#include "src/net/CommandHandler.h"
#include "src/update/Launcher.h"
#include "src/util/error/StackTrace.h"
#include "tests/update/ErrorHookFixture.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

const std::string kRule(40, '-');

// Counts line ends, which serves as a measure of stack depth for comparing traces.
std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Throws from below depth extra calls of itself, so that a trace can be recognised by its length.
// Each level must remain a real call: noinline stops the levels from being merged into the caller,
// and the empty asm after the inner call keeps that call from becoming a jump that reuses the
// frame.
[[gnu::noinline]] void throwAtDepth(int depth, const std::string& message)
{
    if (depth > 0) {
        throwAtDepth(depth - 1, message);
        asm volatile("");
        return;
    }
    throw std::runtime_error(message);
}

// Neither a standard exception nor text, so the hook has only the type's name to show.
struct CustomError {
    int code = 7;
};

TEST_F(ErrorHookTest, HookPrintsTheBannerReportsAndLogsOneCrashEntry)
{
    std::exception_ptr error;
    try {
        throwAtDepth(0, "bad reply");
    } catch (...) {
        error = std::current_exception();
    }
    const auto given = script_error_hook(error);

    EXPECT_EQ(given, error) << "the error comes back as it came";
    ASSERT_EQ(host->reports.size(), 1u);
    const auto& report = host->reports[0];
    EXPECT_EQ(report.message, "bad reply");
    // The trace has to be the one recorded at the throw, not the stack of this later call to the
    // hook.
    EXPECT_EQ(report.traceback, *StackTrace::atThrow(error));
    EXPECT_EQ(host->crashLogs, (std::vector<std::string>{"LOBBY ERROR: bad reply||========||" + report.traceback}));
    std::string shownTrace = report.traceback;
    // The log shows the trace without its final line end, while the report and the crash entry
    // keep it.
    shownTrace.pop_back();  // its last line end
    EXPECT_EQ(log, (std::vector<std::string>{kRule, "script_error_hook: an error reached the error hook",
                                             "LOBBY ERROR: bad reply\n", shownTrace, kRule}));
}

TEST_F(ErrorHookTest, MessagesThatAreNotTextShowTheirTextFormAndComeBackAsTheyWere)
{
    struct Case {
        std::function<void()> raise;
        std::string shown;
    };
    // Numbers and texts are shown as they are, and other types by name. The percent signs would be
    // altered if the message were ever used as a format string.
    const Case cases[] = {
        {[] { throw 42; }, "42"},
        {[] { throw std::string("thrown text"); }, "thrown text"},
        {[] { throw "literal"; }, "literal"},
        {[] { throw CustomError{}; }, "exception of type (anonymous namespace)::CustomError"},
        {[] { throw std::logic_error("100% %s%d%n"); }, "100% %s%d%n"},  // printed, never interpreted
    };
    for (const auto& c : cases) {
        host->reports.clear();
        host->crashLogs.clear();
        log.clear();
        std::exception_ptr error;
        try {
            c.raise();
        } catch (...) {
            error = std::current_exception();
        }
        EXPECT_EQ(script_error_hook(error), error);
        ASSERT_EQ(host->reports.size(), 1u) << c.shown;
        EXPECT_EQ(host->reports[0].message, c.shown);
        // 13 is the length of "LOBBY ERROR: " and 12 that of the separator, so for "42" the first
        // 27 characters are compared and the trace after them is left out.
        EXPECT_EQ(host->crashLogs.at(0).substr(0, 13 + c.shown.size() + 12), "LOBBY ERROR: " + c.shown + "||========||");
        EXPECT_EQ(log.at(2), "LOBBY ERROR: " + c.shown + "\n");
    }
}

TEST_F(ErrorHookTest, HostEntryGivesTheMessageBackWithTheCurrentStack)
{
    // A text has no throw behind it, so the trace is taken from the running stack and need only
    // have more than one line.
    const std::string message = "50% done %x";
    EXPECT_EQ(script_error_hook(message), message);
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports[0].message, message);
    EXPECT_GT(lineCount(host->reports[0].traceback), 1u);
    EXPECT_EQ(host->crashLogs.at(0), "LOBBY ERROR: " + message + "||========||" + host->reports[0].traceback);
}

TEST_F(ErrorHookTest, WithoutAHostTheHookOnlyPrints)
{
    host::setCurrent(nullptr);
    EXPECT_EQ(script_error_hook(std::string("early")), "early");
    // The five are the opening rule, the heading, the message, the trace and the closing rule. The
    // fixture still holds its host, so the next check can see that nothing reached it.
    EXPECT_EQ(log.size(), 5u);
    EXPECT_TRUE(host->reports.empty());
}

TEST_F(ErrorHookTest, AlreadyReportedErrorIsNotReportedAgain)
{
    const auto reported = std::make_exception_ptr(ReportedError("init failed", nullptr));
    EXPECT_EQ(script_error_hook(reported), reported);
    EXPECT_TRUE(host->reports.empty());
}

// Every place where the engine or the host calls into the system hands an
// escaping error to the hook once, with the stack of the throw.
TEST_F(ErrorHookTest, EveryBoundaryHandsAnEscapingErrorToTheHookOnceWithTheThrowSiteStack)
{
    // Loading installs the hook, and the initialisation passed in registers the receiver that the
    // host entry case needs.
    Launcher launcher;
    launcher.load([] { CommandHandler::funcRegistReceiveInterface2Host(); });
    constexpr int kDepth = 25;
    const auto boom = [](const char* where) { return [where] { throwAtDepth(kDepth, where); }; };

    // cross carries the body into one kind of callback, makes that callback run and cleans up. It
    // must return normally, as the boundary is meant to stop the error.
    struct Boundary {
        const char* name;
        std::function<void(std::function<void()>)> cross;
    };
    const Boundary boundaries[] = {
        {"timer",
         [this](std::function<void()> body) {
             auto node = engine::Node::create();
             scene->addChild(node);
             node->scheduleOnce([body](double) { body(); }, 0.1);
             advance(0.2);
             node->removeFromParent();
         }},
        {"action",
         [this](std::function<void()> body) {
             auto node = engine::Node::create();
             scene->addChild(node);
             node->runAction(engine::CallFunc::create(body));
             advance(0.1);
             node->removeFromParent();
         }},
        {"touch",
         [this](std::function<void()> body) {
             auto node = engine::Node::create();
             auto listener = engine::TouchListener::create();
             // The touch has to be claimed here, or the end of it, where the error is thrown,
             // would not be delivered.
             listener->onTouchBegan = [](const engine::Touch&) { return true; };
             listener->onTouchEnded = [body](const engine::Touch&) { body(); };
             node->addTouchListener(listener);
             scene->addChild(node);
             engine::Director::get().touchDispatcher().tap({10, 10});
             node->removeFromParent();
         }},
        {"host entry",
         [](std::function<void()> body) {
             auto listener = std::make_shared<CommandHandler::ReplyFunction>(
                 [body](int, const std::string&, int, int) { body(); });
             // The same shared pointer is used to register and to remove, so the listener does not
             // stay behind after its case.
             CommandHandler::funcRegistCommandLitener(listener);
             funcReceiveCommandFromHost(831, "", 0, 0);
             CommandHandler::removeCommandListener(listener);
         }},
    };
    // Measured in the test itself as a baseline. The throw lies at least 25 calls deeper, whereas
    // a trace taken where the boundary catches the error would lack those frames and fall short.
    const auto testStackDepth = lineCount(StackTrace::current());
    for (const auto& boundary : boundaries) {
        host->reports.clear();
        boundary.cross(boom(boundary.name));
        ASSERT_EQ(host->reports.size(), 1u) << boundary.name;
        EXPECT_EQ(host->reports[0].message, boundary.name);
        EXPECT_GE(lineCount(host->reports[0].traceback), testStackDepth + kDepth) << boundary.name;
    }
}

}  // namespace
