/*
 * Drives one repeating timer on a node in the test scene by advancing simulated time, and checks
 * that a restart replaces the run, that a callback may stop its own timer, and that removing the
 * owning node ends the run.
 */
#include "src/ui/screen/RepeatingTimer.h"

#include "engine/Node.h"
#include "tests/support/EngineTest.h"

namespace {

class RepeatingTimerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        owner = engine::Node::create();
        scene->addChild(owner);
    }

    std::shared_ptr<engine::Node> owner;
    RepeatingTimer timer;
    int ticks = 0;
};

TEST_F(RepeatingTimerTest, AStartWhileRunningReplacesTheRunInsteadOfAddingOne)
{
    timer.start(*owner, [this](double) { ++ticks; }, 1);
    timer.start(*owner, [this](double) { ++ticks; }, 1);
    // The extra hundredth puts the third one-second tick well inside the span; two live runs would
    // have counted 6.
    advance(3.01);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(timer.running());
    EXPECT_NE(timer.id(), 0u);
}

TEST_F(RepeatingTimerTest, ACallbackThatStopsItsTimerIsNotCalledAgain)
{
    timer.start(*owner, [this](double) {
        if (++ticks == 2) timer.stop();
    }, 1);
    advance(5.01);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.id(), 0u);
}

TEST_F(RepeatingTimerTest, TheOwnersCleanupStopsTheRun)
{
    timer.start(*owner, [this](double) { ++ticks; }, 1);
    owner->removeFromParent();
    advance(2.01);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(timer.running());
    timer.stop();  // stopping a run its owner already ended is harmless
}

}  // namespace
