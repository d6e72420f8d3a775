/*
 * Drives timers through Director steps of chosen length and counts their calls. The tests pin down
 * when a timer is due, how many calls a long step makes, and what happens when a callback changes
 * the scheduler or the node tree while timers are running. Callbacks record into locals of the
 * test, which outlive the steps that call them.
 */
#include "engine/Scheduler.h"

#include "engine/ErrorBoundary.h"
#include "engine/Node.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>
#include <vector>

namespace {

class SchedulerTest : public EngineTest {
protected:
    engine::Scheduler& scheduler() { return engine::Director::get().scheduler(); }
};

TEST_F(SchedulerTest, FirstTickComesOneIntervalAfterStart)
{
    std::vector<double> at;
    scheduler().schedule([&](double) { at.push_back(engine::Director::get().now()); }, 1.0);
    // Quarter seconds add up exactly in binary, so the tick times can be compared without rounding
    // trouble. The half second left after the third tick makes no call.
    advance(3.5, 0.25);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_DOUBLE_EQ(at[0], 1.0);
    EXPECT_DOUBLE_EQ(at[2], 3.0);
}

TEST_F(SchedulerTest, LongStepFiresOncePerIntervalPassed)
{
    int ticks = 0;
    scheduler().schedule([&](double) { ++ticks; }, 1.0);
    engine::Director::get().step(5.5);
    EXPECT_EQ(ticks, 5);
}

TEST_F(SchedulerTest, TimerThatIsDoneIsGoneBeforeItsLastCall)
{
    engine::TimerId id = 0;
    bool scheduledDuringCall = true;
    int calls = 0;
    // The last argument limits the timer to one call. The id is captured by reference because it
    // is known only once schedule has returned.
    id = scheduler().schedule(
        [&](double) {
            ++calls;
            // Must be read before the next line stores the new timer's id in the same variable.
            scheduledDuringCall = scheduler().isScheduled(id);
            // Scheduling again from the last call works.
            if (calls == 1) id = scheduler().schedule([&](double) { ++calls; }, 1.0, 1);
        },
        1.0, 1);
    advance(3.0, 0.5);
    EXPECT_FALSE(scheduledDuringCall);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scheduler().size(), 0u);
}

TEST_F(SchedulerTest, TimerUnscheduledByAnEarlierTimerInTheSameStepDoesNotRun)
{
    engine::TimerId second = 0;
    int secondCalls = 0;
    // Registered first and due in the same step, so it runs before the second timer, whose id is
    // filled in below.
    scheduler().schedule([&](double) { scheduler().unschedule(second); }, 1.0);
    second = scheduler().schedule([&](double) { ++secondCalls; }, 1.0);
    engine::Director::get().step(1.0);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(SchedulerTest, PerStepUpdateGetsTheStepLength)
{
    auto node = engine::Node::create();
    scene->addChild(node);
    std::vector<double> steps;
    node->scheduleUpdate([&](double dt) { steps.push_back(dt); });
    engine::Director::get().step(0.1);
    engine::Director::get().step(0.3);
    EXPECT_EQ(steps, (std::vector<double>{0.1, 0.3}));
}

TEST_F(SchedulerTest, TimerMayRemoveItsOwnerAndItsOwnersParent)
{
    auto parent = engine::Node::create();
    auto owner = engine::Node::create();
    parent->addChild(owner);
    scene->addChild(parent);
    int calls = 0;
    std::weak_ptr<engine::Node> weakParent = parent;
    // The parent is held weakly: a shared pointer here would close a circle from parent to owner
    // to callback and back, and the parent would never expire.
    owner->schedule([&, weakParent](double) {
        ++calls;
        if (auto p = weakParent.lock()) p->removeFromParent();
    }, 1.0);
    // From here the scene alone keeps both nodes alive, so the removal inside the callback really
    // destroys them.
    parent.reset();
    owner.reset();
    engine::Director::get().step(3.0);
    // Three intervals have passed, but the timer goes with its owner after the first call.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(weakParent.expired());
}

TEST_F(SchedulerTest, ThrowingTimerReachesTheErrorHandlerAndOthersStillRun)
{
    int reported = 0, otherCalls = 0;
    engine::setUncaughtHandler([&](std::exception_ptr) { ++reported; });
    // The throwing timer is registered first, so the other one's call shows that the step went on
    // after the exception.
    scheduler().schedule([](double) { throw std::runtime_error("boom"); }, 1.0, 1);
    scheduler().schedule([&](double) { ++otherCalls; }, 1.0, 1);
    engine::Director::get().step(1.0);
    // The handler refers to a local counter and must not stay installed after the test.
    engine::setUncaughtHandler(nullptr);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(otherCalls, 1);
}

}  // namespace
