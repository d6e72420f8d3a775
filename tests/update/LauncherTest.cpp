/*
 * Checks that the launcher runs the game's initialisation a single time with the error hook in
 * place, and that a failing or missing initialisation is reported to the host once and then raised
 * as ReportedError. The capturing host of ErrorHookTest supplies the reports that are counted.
 */
#include "src/update/Launcher.h"

#include "engine/Node.h"
#include "src/update/ScriptErrorHook.h"
#include "tests/update/ErrorHookFixture.h"

#include <stdexcept>

namespace {

class LauncherTest : public ErrorHookTest {};

TEST_F(LauncherTest, RunsTheGameInitialisationOnceUnderTheInstalledHook)
{
    Launcher launcher;
    int runs = 0;
    EXPECT_TRUE(launcher.load([&] { ++runs; }));
    EXPECT_FALSE(launcher.load([&] { ++runs; })) << "a second launch does nothing";
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(launcher.hasRun());

    // From now on an error escaping a call into the system reaches the hook.
    auto node = engine::Node::create();
    scene->addChild(node);
    // The throw happens inside a timer call, long after load has returned, so a report proves that
    // the hook outlasts the launch.
    node->scheduleOnce([](double) { throw std::runtime_error("timer failed"); }, 0.1);
    advance(0.2);
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports[0].message, "timer failed");
    node->removeFromParent();
}

TEST_F(LauncherTest, FailingInitialisationIsReportedOnceThenRaisedAgainWithItsMessage)
{
    Launcher launcher;
    int runs = 0;
    const auto failing = [&] {
        ++runs;
        throw std::runtime_error("GameInit: no lobby");
    };
    try {
        launcher.load(failing);
        FAIL() << "the launch must fail";
    } catch (const ReportedError& e) {
        EXPECT_STREQ(e.what(), "GameInit: no lobby");
    }
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports[0].message, "GameInit: no lobby");
    EXPECT_EQ(host->crashLogs.size(), 1u);

    // Whoever loaded the launcher may let the failure reach a boundary: it
    // is not reported a second time.
    engine::runGuarded([&] { launcher.load(failing); });
    // The load above leaves runs at 1, so this throw by hand makes sure that a ReportedError
    // really meets the boundary.
    engine::runGuarded([] { throw ReportedError("GameInit: no lobby", nullptr); });
    EXPECT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(runs, 1) << "nothing is retried";
}

TEST_F(LauncherTest, MissingInitialisationFailsTheLaunch)
{
    Launcher launcher;
    // An empty function is turned into a reported failure with its own message instead of being
    // called.
    EXPECT_THROW(launcher.load(nullptr), ReportedError);
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports[0].message, "launcher: no game initialisation was given");
}

}  // namespace
