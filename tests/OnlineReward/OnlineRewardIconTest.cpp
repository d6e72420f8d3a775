/*
 * Tests the online reward icon, which counts down to the next reward and opens the reward window
 * when tapped. A test places an icon, pushes a schedule as the server would, advances the engine's
 * clock and reads the icon's look and text. The schedule and the seconds left live in
 * onlineRewardState(), shared by all icons, so several tests check who may change that state and
 * when it is cleared.
 */
#include "src/OnlineReward/OnlineReward_logol_layer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "src/entries.h"
#include "tests/OnlineReward/OnlineRewardTest.h"

#include <string>
#include <vector>

namespace {

enum class Look { Hidden, Claimable, Counting };

class OnlineRewardIconTest : public OnlineRewardTest {
protected:
    // Uses EXPECT_NE because the fatal ASSERT_NE cannot be used in a function that returns a
    // value.
    std::shared_ptr<OnlineReward_logol_layer> placeIcon()
    {
        auto icon = std::dynamic_pointer_cast<OnlineReward_logol_layer>(runOnlineRewardlogolLayer(""));
        EXPECT_NE(icon, nullptr);
        scene->addChild(icon);
        return icon;
    }

    // Steps the engine once for each second, so a one-second timer gets a step of its own for each
    // second counted.
    static void tick(int seconds = 1)
    {
        for (int i = 0; i < seconds; ++i) engine::Director::get().step(1.0);
    }

    // Works out the look from what is visible and checks that the parts agree. When claimable, the
    // button is made transparent and not hidden, so it can still be tapped under the claimable
    // look.
    static Look look(const OnlineReward_logol_layer& icon)
    {
        const bool button = icon.button->isVisible();
        const bool claimable = icon.claimableLook->isVisible();
        EXPECT_EQ(icon.countdownLabel->isVisible(), button) << "the label shows with the button";
        if (!button) {
            EXPECT_FALSE(claimable);
            return Look::Hidden;
        }
        if (claimable) {
            EXPECT_EQ(icon.button->getOpacity(), 0) << "invisible, still taking taps";
            EXPECT_EQ(icon.claimableLook->getOpacity(), 255);
            return Look::Claimable;
        }
        EXPECT_EQ(icon.button->getOpacity(), 255);
        return Look::Counting;
    }

    static std::string text(const OnlineReward_logol_layer& icon) { return icon.countdownLabel->getString(); }
};

TEST_F(OnlineRewardIconTest, BuiltHiddenAndStaysSoUntilAScheduleComes)
{
    auto icon = placeIcon();
    EXPECT_TRUE(host->subscribedCommands().contains(kSchedule));
    EXPECT_TRUE(host->loginCommands().empty() && host->gameCommands().empty())
        << "the schedule is pushed, never asked for";
    EXPECT_EQ(look(*icon), Look::Hidden);
    EXPECT_EQ(icon->button->getLocalZOrder(), 2);
    EXPECT_EQ(icon->claimableLook->getLocalZOrder(), -1);
    EXPECT_EQ(icon->countdownLabel->getLocalZOrder(), 300);
    EXPECT_EQ(icon->countdownLabel->getFontSize(), 16);
    tick(5);
    EXPECT_EQ(look(*icon), Look::Hidden);
    // Five seconds have passed by now, so the scale is back at its resting value.
    EXPECT_NEAR(icon->getScale(), 1.0, 1e-9) << "the opening bounce has played";
}

// 3726 seconds are 1 h 2 min 6 s, so the first tick shows 1:02:05. After 125 more, 3600 are left,
// the last value with an hour part.
TEST_F(OnlineRewardIconTest, CountsDownWithTheHoursThenTurnsClaimable)
{
    auto icon = placeIcon();
    ASSERT_TRUE(pushSchedule(schedule({true, true, false, false, false, false, false}, 3726)));
    EXPECT_EQ(look(*icon), Look::Hidden) << "nothing shows before the first tick";

    tick();
    EXPECT_EQ(text(*icon), "剩 1:02:05");
    EXPECT_EQ(look(*icon), Look::Counting);
    EXPECT_NEAR(icon->countdownLabel->getScale(), 0.8, 1e-9);
    tick(125);
    EXPECT_EQ(text(*icon), "剩 1:00:00");
    tick();
    EXPECT_EQ(text(*icon), "剩 59:59") << "under an hour the hours go";
    // Uses up the remaining 3599 seconds. The look turns claimable at zero at once, but the text
    // still reads 00:00 and changes one tick later, while the count stays at 0.
    tick(3599);
    EXPECT_EQ(text(*icon), "剩 00:00");
    EXPECT_EQ(look(*icon), Look::Claimable);
    tick();
    EXPECT_EQ(text(*icon), "可领取");
    EXPECT_EQ(onlineRewardState().g_iShow_Time, 0);
}

// With no seconds left, the look depends on whether one of the first seven steps is untaken: an
// untaken eighth does not count, and an empty list has none. With 90 seconds left the icon counts
// even though everything is taken, and the first tick shows 01:29.
TEST_F(OnlineRewardIconTest, LookFollowsTheSecondsAndTheUntakenSteps)
{
    const std::vector<bool> allTaken(7, true);
    std::vector<bool> eighthOpen(7, true);
    eighthOpen.push_back(false);
    struct Case {
        std::vector<bool> taken;
        int surplus;
        std::string firstText;
        Look firstLook;
    };
    const Case cases[] = {
        {{false, false}, 0, "可领取", Look::Claimable}, {allTaken, 0, "可领取", Look::Hidden},
        {eighthOpen, 0, "可领取", Look::Hidden},        {{}, 0, "可领取", Look::Hidden},
        {allTaken, 90, "剩 01:29", Look::Counting},
    };
    for (const auto& c : cases) {
        auto icon = placeIcon();
        ASSERT_TRUE(pushSchedule(schedule(c.taken, c.surplus)));
        tick();
        EXPECT_EQ(text(*icon), c.firstText) << c.taken.size() << " " << c.surplus;
        EXPECT_EQ(look(*icon), c.firstLook) << c.taken.size() << " " << c.surplus;
        // Removing the icon clears the shared schedule, so the next case starts afresh.
        icon->removeFromParent();
    }
}

// After 89 of the 90 seconds, one is left and the icon still counts. The next tick reaches zero
// and, with no step left to claim, hides it instead of turning it claimable.
TEST_F(OnlineRewardIconTest, EverythingTakenCountsToOneSecondThenHides)
{
    auto icon = placeIcon();
    ASSERT_TRUE(pushSchedule(schedule(std::vector<bool>(7, true), 90)));
    tick(89);
    EXPECT_EQ(text(*icon), "剩 00:01");
    EXPECT_EQ(look(*icon), Look::Counting);
    tick();
    EXPECT_EQ(look(*icon), Look::Hidden);
}

// Three steps are replaced by two, so each list must shrink and not be appended to. The push also
// sets send_time_tag back to -1 but leaves p_iGotten_num at 2. No tick runs here, so the seconds
// stay exactly as pushed.
TEST_F(OnlineRewardIconTest, ANewScheduleReplacesTheListsButNotTheWindowsChoice)
{
    auto icon = placeIcon();
    ASSERT_TRUE(pushSchedule(schedule({false, false, false}, 30)));
    auto& state = onlineRewardState();
    state.p_iGotten_num = 2;
    state.send_time_tag = 2;
    ASSERT_TRUE(pushSchedule(schedule({true, false}, 45, {"COUPON", "SCORE"})));
    EXPECT_EQ(state.g_iTime_Send_To_Server, (std::vector<std::int64_t>{60, 120}));
    EXPECT_EQ(state.g_iPoints_Buttor, (std::vector<std::int64_t>{100, 200}));
    EXPECT_EQ(state.g_pReward_Type, (std::vector<std::string>{"COUPON", "SCORE"}));
    EXPECT_EQ(state.g_bWeather_get, (std::vector<bool>{true, false}));
    EXPECT_EQ(state.g_iShow_Time, 45);
    EXPECT_EQ(state.send_time_tag, -1);
    EXPECT_EQ(state.p_iGotten_num, 2);

    host->deliverReply(kSchedule, "\x0a\xff");
    EXPECT_EQ(state.g_iShow_Time, 45) << "a body that does not decode changes nothing";
    EXPECT_TRUE(loggedContaining("GameServerOnlieRewardResp"));
}

TEST_F(OnlineRewardIconTest, ClaimableLookPlaysItsTwentyFramesForEver)
{
    auto icon = placeIcon();
    ASSERT_EQ(icon->claimableLook->getChildrenCount(), 1u);
    auto sparkle = std::dynamic_pointer_cast<engine::Sprite>(icon->claimableLook->getChildren().front());
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getImageName(), "zaixianlingjiang_0.png");
    // Frames last 0.07 s, so five have passed at 0.35 s; the extra 0.01 keeps rounding from
    // landing on the edge. Twenty frames make the 1.4 s cycle, so adding 1.4 s returns to frame 5.
    advance(0.07 * 5 + 0.01, 0.01);
    EXPECT_EQ(sparkle->getImageName(), "zaixianlingjiang_5.png");
    advance(1.4, 0.01);
    EXPECT_EQ(sparkle->getImageName(), "zaixianlingjiang_5.png") << "a cycle lasts 1.4 s";
    EXPECT_TRUE(sparkle->hasImage());
}

TEST_F(OnlineRewardIconTest, TapOpensTheWindowWhateverTheLook)
{
    auto icon = placeIcon();
    ASSERT_TRUE(pushSchedule(schedule({false}, 600)));
    tick();
    // Forgets earlier host calls, so that the exact list below holds only what the tap caused.
    host->clearCalls();
    tap(icon->button);
    EXPECT_EQ(host->callsNamed("host_track_event"),
              (std::vector<std::string>{R"(host_track_event "GAME_ONLINE_REWARD" "")"}));
    // The window is expected as the scene's last child, above the icon.
    auto window = std::dynamic_pointer_cast<OnlineReward_layer>(scene->getChildren().back());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getLocalZOrder(), 200);
    // Time for the window to fill in its labels, but too short to take another second off the 599
    // left, shown as 09 and 59.
    advance(0.15, 0.05);
    EXPECT_EQ(window->minutesLabel->getString(), "09");
    EXPECT_EQ(window->secondsLabel->getString(), "59");
    EXPECT_TRUE(window->disabledLook->isVisible());
    EXPECT_FALSE(window->claimButton->isVisible());
}

// Removing the icon empties the four lists and zeroes the seconds and p_iGotten_num, but
// send_time_tag survives. The second icon then has nothing to show, even after three ticks.
TEST_F(OnlineRewardIconTest, LeavingResetsTheSharedStateAndANewIconWaitsForASchedule)
{
    auto icon = placeIcon();
    ASSERT_TRUE(pushSchedule(schedule({false, false}, 100)));
    auto& state = onlineRewardState();
    state.p_iGotten_num = 1;
    state.send_time_tag = 1;
    icon->removeFromParent();
    EXPECT_TRUE(state.g_iTime_Send_To_Server.empty() && state.g_iPoints_Buttor.empty() &&
                state.g_pReward_Type.empty() && state.g_bWeather_get.empty());
    EXPECT_EQ(state.g_iShow_Time, 0);
    EXPECT_EQ(state.p_iGotten_num, 0);
    EXPECT_EQ(state.send_time_tag, 1) << "kept";

    auto next = placeIcon();
    tick(3);
    EXPECT_EQ(look(*next), Look::Hidden);
}

// The newer icon takes over the countdown. Ten ticks take 100 to 90; two running timers would have
// made it 80. Removing the older icon must not clear the state the newer one is using, which goes
// on to 89, shown as 01:29.
TEST_F(OnlineRewardIconTest, OneIconTimerRunsAtATime)
{
    auto first = placeIcon();
    auto second = placeIcon();
    ASSERT_TRUE(pushSchedule(schedule({false}, 100)));
    tick(10);
    EXPECT_EQ(onlineRewardState().g_iShow_Time, 90) << "one second a second";
    first->removeFromParent();
    EXPECT_EQ(onlineRewardState().g_iTime_Send_To_Server.size(), 1u) << "the superseded icon leaves the schedule alone";
    tick();
    EXPECT_EQ(text(*second), "剩 01:29");
}

}  // namespace
