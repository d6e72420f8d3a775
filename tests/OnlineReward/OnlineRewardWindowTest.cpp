/*
 * Drives the online-reward window from opening to closing and checks what it shows, sends and
 * stores. A test usually sets the schedule first, opens the window, steps the director by 0.1 s so
 * that the first refresh runs, taps the claim button and delivers a reply. The window, the
 * schedule and the claim time meet in the shared state, so the checks read both the widgets and
 * that state. Steps are numbered from 1 in the state's counters but from 0 in its vectors.
 */
#include "src/OnlineReward/OnlineReward_layer.h"

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "src/OnlineReward/MessageBox_layer.h"
#include "src/entries.h"
#include "tests/OnlineReward/OnlineRewardTest.h"

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// One picture in the row. The defaulted comparison lets a whole row be checked against a list in a
// single expectation.
struct Slot {
    std::string image;
    double x;
    bool operator==(const Slot&) const = default;
};

class OnlineRewardWindowTest : public OnlineRewardTest {
protected:
    // The window is taken as the scene's newest child, so nothing else may be added to the scene
    // in between. A failed cast is reported here, but the null pointer is still returned.
    std::shared_ptr<OnlineReward_layer> openWindow()
    {
        runOnlineRewardLayer("");
        auto window = std::dynamic_pointer_cast<OnlineReward_layer>(scene->getChildren().back());
        EXPECT_NE(window, nullptr);
        return window;
    }

    // Opens the window and lets the first refresh run.
    std::shared_ptr<OnlineReward_layer> openAndRefresh()
    {
        auto window = openWindow();
        engine::Director::get().step(0.1);
        return window;
    }

    // The row's images, the highlight first.
    static std::vector<Slot> slots(const OnlineReward_layer& window)
    {
        std::vector<Slot> found;
        for (const auto& child : window.row->getInnerContainer()->getChildren()) {
            // The amount and minute labels share the container with the pictures, and the cast
            // leaves them out. The result keeps the child order, which is why the highlight leads.
            if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child)) {
                found.push_back({sprite->getImageName(), sprite->getPositionX()});
            }
        }
        return found;
    }

    static std::vector<std::string> timeLabels(const OnlineReward_layer& window)
    {
        return {window.hoursLabel->getString(), window.minutesLabel->getString(), window.secondsLabel->getString()};
    }

    // The button and its disabled look must swap together: a visible button takes touches and
    // hides the look, a hidden one does the opposite. Checking that here covers every test that
    // asks whether a step can be claimed.
    static bool claimable(const OnlineReward_layer& window)
    {
        const bool shown = window.claimButton->isVisible();
        EXPECT_EQ(window.claimButton->isTouchEnabled(), shown);
        EXPECT_EQ(window.disabledLook->isVisible(), !shown);
        return shown;
    }

    // Returns the first notice on the window, or null when there is none, which some tests expect.
    static std::shared_ptr<MessageBox_layer> notice(const OnlineReward_layer& window)
    {
        for (const auto& child : window.getChildren()) {
            if (auto box = std::dynamic_pointer_cast<MessageBox_layer>(child)) return box;
        }
        return nullptr;
    }
};

TEST_F(OnlineRewardWindowTest, ShowsTheTimeLeftFromTheFirstRefreshOn)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The hours are shown without a leading
    // zero, hence "1", "02", "05" below.
    setSchedule(schedule({false}, 3725));
    auto window = openWindow();
    EXPECT_FALSE(window->claimButton->isVisible());
    EXPECT_TRUE(window->disabledLook->isVisible());
    EXPECT_EQ(window->disabledLook->getLocalZOrder(), 19);
    EXPECT_EQ(window->disabledLook->getPosition(), window->claimButton->getPosition());
    EXPECT_EQ(timeLabels(*window), (std::vector<std::string>{"00", "00", "00"})) << "as laid out, before 0.1 s";

    engine::Director::get().step(0.1);
    EXPECT_EQ(timeLabels(*window), (std::vector<std::string>{"1", "02", "05"}));
    EXPECT_FALSE(claimable(*window));

    // The time is changed behind the window's back. The first 0.05 s is only half of the refresh
    // interval, so the old minutes stay; the second half completes it.
    onlineRewardState().g_iShow_Time = 600;
    engine::Director::get().step(0.05);
    EXPECT_EQ(window->minutesLabel->getString(), "02") << "not refreshed yet";
    engine::Director::get().step(0.05);
    EXPECT_EQ(timeLabels(*window), (std::vector<std::string>{"00", "10", "00"}));
    EXPECT_EQ(onlineRewardState().g_iShow_Time, 600) << "the window never counts";
}

TEST_F(OnlineRewardWindowTest, AWindowOpenedOverAnotherTakesTheRefreshOver)
{
    setSchedule(schedule({false}, 120));
    auto first = openAndRefresh();
    auto second = openAndRefresh();
    // Both windows showed 02 until now. Only the one whose refresh still runs can pick up the new
    // 60 seconds.
    onlineRewardState().g_iShow_Time = 60;
    engine::Director::get().step(0.1);
    EXPECT_EQ(second->minutesLabel->getString(), "01");
    EXPECT_EQ(first->minutesLabel->getString(), "02") << "the first window's refresh has stopped";
}

TEST_F(OnlineRewardWindowTest, OffersTheFirstUntakenStepAndLaysOutTheRow)
{
    setSchedule(schedule({true, true, false, false, false, false, false}, 0));
    // Changes the time of the first step from 60 to 90 seconds, so that its label has to show a
    // fraction: 90 / 60 = 1.5. The second step keeps 120 seconds and shows 2.
    onlineRewardState().g_iTime_Send_To_Server[0] = 90;
    auto window = openAndRefresh();
    // Steps 1 and 2 are taken, so step 3 is on offer, and its time is 3 * 60 = 180 seconds.
    EXPECT_EQ(onlineRewardState().p_iGotten_num, 3);
    EXPECT_EQ(onlineRewardState().send_time_tag, 3);
    EXPECT_EQ(OnlineReward_layer::send_time, 180);
    EXPECT_TRUE(claimable(*window));

    // The slots stand 128 apart, starting at 65. The highlight comes first and shares x = 65 + 2 *
    // 128 = 321 with the third slot, the one on offer.
    const std::vector<Slot> expected = {{"OLR_Witch_Reward.png", 321}, {"OLR_get_already.png", 65},
                                        {"OLR_get_already.png", 193},  {"OLR_not_recive.png", 321},
                                        {"OLR_not_recive.png", 449},   {"OLR_not_recive.png", 577},
                                        {"OLR_not_recive.png", 705},   {"OLR_not_recive.png", 833}};
    EXPECT_EQ(slots(*window), expected);
    const auto texts = labelTexts(window->row);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"100", "1.5", "200", "2"}))
        << "amounts and minutes, step by step";
    EXPECT_EQ(window->row->getContentSize(), (engine::Size{900, 210}));
    EXPECT_EQ(window->row->getPosition(), (Vec2{119, 260}));
    EXPECT_EQ(window->row->getDirection(), engine::ui::ScrollDirection::HORIZONTAL);
    EXPECT_TRUE(window->row->isBounceEnabled());
}

TEST_F(OnlineRewardWindowTest, AClaimGoesOutOnceOnTheGameLinkAndItsReplyAdvancesTheStep)
{
    setSchedule(schedule({true, true, false, false, false, false, false}, 0));
    auto window = openAndRefresh();
    // Forgets the calls made while opening, so that the counts below belong to the two taps alone.
    host->clearCalls();
    tap(window->claimButton);
    tap(window->claimButton);
    EXPECT_EQ(claimedTimes(), (std::vector<std::int64_t>{180})) << "the second tap is ignored while the first is out";
    EXPECT_TRUE(host->loginCommands().empty());
    EXPECT_EQ(host->callsNamed("host_play_music"), (std::vector<std::string>{"host_play_music 1"}));
    EXPECT_EQ(host->callsNamed("host_track_event"),
              (std::vector<std::string>(2, R"(host_track_event "ONLINE_REWARD_RECEIVE" "")")))
        << "the ignored tap is counted too";
    // The particles are looked for among the scene's children, not the window's, with order 999
    // and three times their size.
    bool showered = false;
    for (const auto& child : scene->getChildren()) {
        if (auto particles = std::dynamic_pointer_cast<engine::ParticleSystem>(child)) {
            showered = particles->getLocalZOrder() == 999 && particles->getScale() == 3;
        }
    }
    EXPECT_TRUE(showered);

    // The reply carries the seconds until the next step and the new gold balance. It does not name
    // the step it pays, so the window has to know that from its own claim.
    ASSERT_TRUE(claimReply(600, 88888));
    auto& state = onlineRewardState();
    auto box = notice(*window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), 20);
    // The amount comes from the score of step 3 in the schedule, 3 * 100, not from the 88888 in
    // the reply.
    EXPECT_EQ(box->firstAmount->getString(), "300金币");
    // Index 2 is step 3. The offer moves on to step 4, with time 4 * 60 = 240 and the highlight at
    // 65 + 3 * 128 = 449.
    EXPECT_TRUE(state.g_bWeather_get[2]);
    EXPECT_EQ(state.p_iGotten_num, 4);
    EXPECT_EQ(state.send_time_tag, 4);
    EXPECT_EQ(OnlineReward_layer::send_time, 240);
    EXPECT_EQ(state.g_iShow_Time, 600);
    EXPECT_EQ(slots(*window).front(), (Slot{"OLR_Witch_Reward.png", 449}));
    EXPECT_EQ(host->playerField(3), host::Value(88888));
    // The reply has already set the 600 seconds, but the labels follow only with the next refresh.
    // With time left to wait, the button is disabled again.
    engine::Director::get().step(0.1);
    EXPECT_EQ(timeLabels(*window), (std::vector<std::string>{"00", "10", "00"}));
    EXPECT_FALSE(claimable(*window));
}

TEST_F(OnlineRewardWindowTest, ALotteryTicketStepShowsItsAmountAndOnlyTheGoldIsWritten)
{
    setSchedule(schedule({false}, 0, {"COUPON"}));
    auto window = openAndRefresh();
    // Read before the claim, so that the last check compares with whatever the player started
    // with.
    const auto ticketsBefore = host->playerField(6);
    tap(window->claimButton);
    ASSERT_TRUE(claimReply(0, 777));
    auto box = notice(*window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->firstAmount->getString(), "100奖券");
    EXPECT_EQ(host->playerField(3), host::Value(777));
    EXPECT_EQ(host->playerField(6), ticketsBefore);
}

TEST_F(OnlineRewardWindowTest, AfterTheSeventhStepTheButtonStaysDisabled)
{
    setSchedule(schedule({true, true, true, true, true, true, false}, 0));
    auto window = openAndRefresh();
    tap(window->claimButton);
    ASSERT_TRUE(claimReply(0, 1));
    auto& state = onlineRewardState();
    // The two counters part here: the count of the step on offer runs on to 8, while the tag stays
    // at 7 and the claim time at 7 * 60 = 420.
    EXPECT_EQ(state.p_iGotten_num, 8);
    EXPECT_EQ(state.send_time_tag, 7);
    EXPECT_EQ(OnlineReward_layer::send_time, 420);
    engine::Director::get().step(0.1);
    EXPECT_FALSE(claimable(*window));
    // With step 8 on offer the highlight goes to 65 + 7 * 128 = 961.
    EXPECT_EQ(slots(*window).front().x, 961) << "the highlight stands past the seventh slot";
}

TEST_F(OnlineRewardWindowTest, NothingLeftToClaimBuildsADisabledWindow)
{
    struct Case {
        const char* what;
        nlohmann::json schedule;
        int offered;
    };
    // A schedule without an untaken step offers 8, one past the seven slots, however many steps it
    // holds. The three-step case shows that this is not its length plus one.
    const Case cases[] = {
        {"all seven taken", schedule(std::vector<bool>(7, true), 0), 8},
        {"no schedule yet", nlohmann::json::object(), 8},
        {"three steps, all taken", schedule({true, true, true}, 0), 8},
    };
    for (const auto& c : cases) {
        // The state left by the previous case would otherwise carry over into this one.
        resetShared();
        setSchedule(c.schedule);
        auto window = openAndRefresh();
        EXPECT_EQ(onlineRewardState().p_iGotten_num, c.offered) << c.what;
        EXPECT_EQ(onlineRewardState().send_time_tag, c.offered) << c.what;
        EXPECT_EQ(OnlineReward_layer::send_time, 0) << c.what;
        EXPECT_FALSE(claimable(*window)) << c.what;
        // The highlight and seven slots are built even when no step fills them.
        EXPECT_EQ(slots(*window).size(), 8u) << c.what;
        // Takes this window down before the next case resets the state and opens its own.
        window->removeFromParent();
    }
}

TEST_F(OnlineRewardWindowTest, AShortScheduleEndsDisabledAfterItsLastStep)
{
    setSchedule(schedule({true, false}, 0));
    auto window = openAndRefresh();
    // Two steps give two labels apiece, an amount and the minutes.
    EXPECT_EQ(labelTexts(window->row).size(), 4u) << "slots past the schedule stay bare";
    tap(window->claimButton);
    ASSERT_TRUE(claimReply(0, 5));
    // Advancing by a reply simply adds one, so the count is 3 here, unlike the 8 of a window
    // opened with everything taken.
    EXPECT_EQ(onlineRewardState().p_iGotten_num, 3);
    EXPECT_EQ(OnlineReward_layer::send_time, 0) << "no third step to name";
    engine::Director::get().step(0.1);
    EXPECT_FALSE(claimable(*window));
}

TEST_F(OnlineRewardWindowTest, AClaimWithoutAReplyFreesTheButtonAfterOurTimeOut)
{
    setSchedule(schedule({false, false}, 0));
    auto window = openAndRefresh();
    tap(window->claimButton);
    // The limit lies between 14.5 s, when a tap is still ignored, and 15.1 s, when the button is
    // free. The ignored tap in between does not start the wait anew.
    advance(14.5, 0.1);
    tap(window->claimButton);
    EXPECT_EQ(claimedTimes().size(), 1u) << "still waiting for the reply";
    advance(0.6, 0.1);
    EXPECT_TRUE(loggedContaining("no reply in time"));
    tap(window->claimButton);
    // The step was never confirmed, so the second claim names the same 60 seconds again.
    EXPECT_EQ(claimedTimes(), (std::vector<std::int64_t>{60, 60})) << "the lost reply no longer holds the button";

    ASSERT_TRUE(claimReply(0, 1));
    // The log still holds the message of the first time-out, which would make the next check fail.
    // The 20 s that follow outlast the whole limit.
    logged.clear();
    advance(20, 0.1);
    EXPECT_FALSE(loggedContaining("no reply in time")) << "a reply ends its time-out";
}

TEST_F(OnlineRewardWindowTest, AStepOfNoKnownKindGetsNoNoticeButTheRestApplies)
{
    // Only the first step is of kind "GEM"; the second falls back to "SCORE". The claim below is
    // for the first.
    setSchedule(schedule({false, false}, 0, {"GEM"}));
    auto window = openAndRefresh();
    tap(window->claimButton);
    ASSERT_TRUE(claimReply(30, 4242));
    EXPECT_EQ(notice(*window), nullptr);
    EXPECT_TRUE(loggedContaining("no reward kind"));
    // The offer still moves on and the gold is still written, so an unknown kind costs the player
    // just the notice.
    EXPECT_EQ(onlineRewardState().p_iGotten_num, 2);
    EXPECT_EQ(host->playerField(3), host::Value(4242));
}

TEST_F(OnlineRewardWindowTest, AScheduleArrivingWhileOpenIsReconciledByTheClaimedTime)
{
    setSchedule(schedule({false, false, false}, 0));
    auto window = openAndRefresh();
    tap(window->claimButton);
    // A new schedule replaces the old one while the claim for 60 seconds is still out.
    setSchedule(schedule({false, false, false, false}, 0));
    // The new schedule has cleared the tag, so the reply can no longer be matched through it. The
    // claimed time of 60 seconds is what leads back to the first step.
    ASSERT_EQ(onlineRewardState().send_time_tag, -1);
    ASSERT_TRUE(claimReply(60, 1));
    auto& state = onlineRewardState();
    // The taken step is marked in the new, four-step schedule, and the next claim is for step 2 at
    // 120 seconds.
    EXPECT_EQ(state.g_bWeather_get, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(state.p_iGotten_num, 2);
    EXPECT_EQ(state.send_time_tag, 2);
    EXPECT_EQ(OnlineReward_layer::send_time, 120);
}

TEST_F(OnlineRewardWindowTest, TheNoticesButtonClosesTheWindowWithIt)
{
    setSchedule(schedule({false}, 0));
    auto window = openAndRefresh();
    tap(window->claimButton);
    ASSERT_TRUE(claimReply(0, 1));
    auto box = notice(*window);
    ASSERT_NE(box, nullptr);
    // `box` and `window` keep both objects alive after they leave the scene, so their state can
    // still be read below.
    tap(box->confirmButton);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_TRUE(box->isCleanedUp()) << "the notice goes with its window";
}

TEST_F(OnlineRewardWindowTest, ClosingStopsTheRefreshAndALateReplyChangesNothing)
{
    setSchedule(schedule({false, false}, 0));
    auto window = openAndRefresh();
    tap(window->claimButton);
    // Forgets the claim's sound, so that the check after closing sees only what closing itself
    // plays.
    host->clearCalls();
    tap(window->findChildByName("closeBtn"));
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_TRUE(host->callsNamed("host_play_music").empty()) << "closing plays no sound";
    EXPECT_TRUE(window->isCleanedUp());

    // The claim was still out when the window closed. Its reply must neither mark the step as
    // taken nor touch the gold in field 3.
    host->deliverReply(kClaim, "");
    EXPECT_FALSE(onlineRewardState().g_bWeather_get[0]);
    EXPECT_EQ(host->playerField(3), host::Value(100000));
}

}  // namespace
