/*
 * Drives a progress bar through queued actions and checks its percentage and its two listeners at
 * exact moments. An action names how many times to fill to 100 and where to stop afterwards, and
 * the bar moves at 300 points a second, from which all the step lengths are worked out. The
 * fixture's listeners write to one shared list, so the tests can compare the order of "full" and
 * "over" events as well as their number.
 */
#include "src/ui/widgets/MyProgress.h"

#include "engine/Sprite.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

class MyProgressTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        bar = MyProgress::create(engine::Sprite::create());
        scene->addChild(bar);
        // Hears each arrival at 100. The percentage is written down at the time of the call, which
        // proves that the listener runs before the bar goes back to 0.
        bar->setPercentListener([this](const std::shared_ptr<MyProgress>& full) {
            EXPECT_EQ(full, bar);
            heard.push_back("full@" + std::to_string(static_cast<int>(full->getPercentage())));
        });
        bar->setActionOverListener([this](const std::shared_ptr<MyProgress>& over) {
            // By the time this listener runs the bar must count as idle, so that an action added
            // from inside it can start straight away.
            EXPECT_TRUE(over->isIdle());
            heard.push_back("over@" + std::to_string(static_cast<int>(over->getPercentage())));
        });
    }

    static void step(double seconds) { engine::Director::get().step(seconds); }

    std::shared_ptr<MyProgress> bar;
    std::vector<std::string> heard;
};

TEST_F(MyProgressTest, FillsToFullCountTimesThenMovesToTheFinalPercentage)
{
    bar->setPercentage(30);
    bar->addAction(2, 50);
    EXPECT_FALSE(bar->isIdle());

    // From 30 to 100 is 70 points, so half the way takes 35 / 300 seconds and ends at 65.
    step(35.0 / 300);
    EXPECT_NEAR(bar->getPercentage(), 65, 1e-9) << "evenly, 300 points a second";
    step(35.0 / 300);
    EXPECT_EQ(heard, (std::vector<std::string>{"full@100"}));
    EXPECT_EQ(bar->getPercentage(), 0) << "and starts again from 0";

    // The second fill starts from 0 and needs the full 100 points, a third of a second.
    step(1.0 / 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"full@100", "full@100"}));
    EXPECT_EQ(bar->getPercentage(), 0);

    // The last move covers 50 points in a sixth of a second, so this half of it ends at 25.
    step(1.0 / 12);
    EXPECT_NEAR(bar->getPercentage(), 25, 1e-9);
    step(1.0 / 12);
    EXPECT_EQ(heard, (std::vector<std::string>{"full@100", "full@100", "over@50"}));
    EXPECT_TRUE(bar->isIdle());
}

TEST_F(MyProgressTest, NoFillMovesDownWithoutTheFullListener)
{
    bar->setPercentage(80);
    // With a count of 0 the bar goes straight from 80 to 20: 60 points in 0.2 seconds, downwards
    // at the same speed.
    bar->addAction(0, 20);
    step(0.1);
    EXPECT_NEAR(bar->getPercentage(), 50, 1e-9);
    step(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"over@20"}));
}

TEST_F(MyProgressTest, QueuedActionsPlayInOrderAndTheQueueRunsDryOnce)
{
    bar->addAction(0, 60);
    bar->addAction(1, 30);
    // The action being played has already left the queue, so the one entry is the second action.
    EXPECT_EQ(bar->progressActs.size(), 1u) << "the second waits";
    step(0.2);
    EXPECT_NEAR(bar->getPercentage(), 60, 1e-9);
    // Reaching 60 ends the first action but not the queue, so the over listener must stay silent
    // until the second is done.
    EXPECT_TRUE(heard.empty());
    // The second action carries on from 60: 40 points up to 100, then 30 from 0.
    step(40.0 / 300);
    step(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"full@100", "over@30"}));
}

TEST_F(MyProgressTest, ActionsAddedFromTheListenersQueueOrStartAtOnce)
{
    bool again = true;
    bar->setPercentListener([&](const std::shared_ptr<MyProgress>& full) {
        heard.push_back("full");
        // Added once, while the first action still has its final move ahead. The flag keeps later
        // fills from adding more.
        if (again) full->addAction(0, 10);
        again = false;
        EXPECT_FALSE(full->isIdle()) << "busy: the action only waits";
    });
    bar->setActionOverListener([&](const std::shared_ptr<MyProgress>& over) {
        heard.push_back("over@" + std::to_string(static_cast<int>(over->getPercentage())));
        if (over->getPercentage() == 10) {
            over->addAction(0, 40);
            EXPECT_FALSE(over->isIdle()) << "idle by then: it starts at once";
        }
    });
    bar->addAction(1, 0);
    step(1.0 / 3);     // full
    // The final move from 0 to 0 has no length but still takes a step of its own before the queued
    // action can begin.
    step(0);           // down to 0, already there
    step(10.0 / 300);  // the queued action: to 10
    EXPECT_EQ(heard, (std::vector<std::string>{"full", "over@10"}));
    step(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"full", "over@10", "over@40"}));
}

TEST_F(MyProgressTest, MovesStopWithTheBar)
{
    bar->addAction(3, 0);
    step(0.1);
    bar->removeFromParent();
    // One fill takes a third of a second, so this would be long enough for the full listener to be
    // heard if the bar were still moving.
    step(1);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
