/*
 * Shows the lobby icon and runs the one-second count that the reward window reads. A schedule
 * reply fills the shared state, and each tick lowers the seconds left and picks a look: counting,
 * claimable or hidden. One weak pointer marks the icon that counts, so a newer icon stops the one
 * before it, and only the marked icon clears the shared state on leaving. A tap opens the reward
 * window over the running scene.
 */
#include "src/OnlineReward/OnlineReward_logol_layer.h"

#include "engine/Animate.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "host/Host.h"
#include "src/OnlineReward/OnlineRewardState.h"
#include "src/OnlineReward/OnlineReward_layer.h"
#include "src/OnlineReward/TimeLeft.h"
#include "src/hostbind/HostBind.h"
#include "src/ui/nodes/LayerEffects.h"

#include <vector>

namespace {

constexpr int kWindowZ = 200;
constexpr double kLabelScale = 0.8;
constexpr const char* kButtonImage = "OLR_Btn_get_n.png";

// The icon whose timer counts the shared seconds; at most one.
std::weak_ptr<OnlineReward_logol_layer>& currentIcon()
{
    // Weak, so the mark does not keep an icon alive; a destroyed icon simply reads as none.
    static std::weak_ptr<OnlineReward_logol_layer> icon;
    return icon;
}

std::shared_ptr<engine::Animation> claimableAnimation()
{
    std::vector<std::string> frames;
    // Twenty frames, 0 to 19, at 0.07 seconds each make a loop of 1.4 seconds.
    for (int i = 0; i < 20; ++i) frames.push_back("zaixianlingjiang_" + std::to_string(i) + ".png");
    auto animation = engine::Animation::createWithSpriteFrameNames(frames, 0.07);
    animation->setRestoreOriginalFrame(true);
    return animation;
}

}  // namespace

std::shared_ptr<OnlineReward_logol_layer> OnlineReward_logol_layer::create_layer()
{

    auto icon = open<OnlineReward_logol_layer>();
    setOpenLayerAnimation(icon);
    return icon;
}

ScreenReplies OnlineReward_logol_layer::replies()
{
    return ScreenReplies::of<OnlineReward_logol_layer>()
        .descriptors("src/OnlineReward/pb/", {"GameServerOnlieRewardResp"})
        .on(ONLINE_REWARD_RESP, "GameServerOnlieRewardResp.GameServerOnlieRewardResp",
            &OnlineReward_logol_layer::recvSchedule);
}

ScreenResources OnlineReward_logol_layer::resources() const
{
    return ScreenResources().sheets(
        {"src/OnlineReward/res/OnLineReward.plist", "res/texiaopl/zaixianlingjiangpls.plist"});
}

void OnlineReward_logol_layer::init()
{
    const engine::Vec2 centre{gWinSize.width / 2, gWinSize.height / 2};
    button = engine::ui::Button::create(kButtonImage, "OLR_Btn_get_s.png", "", true);
    button->setName("onlineRewardBtn");
    button->setPosition(centre);
    onClick(button, &OnlineReward_logol_layer::onButtonTapped);
    addChild(button, 2);

    claimableLook = engine::ui::ImageView::create(kButtonImage, true);
    claimableLook->setName("onlineRewardReady");
    claimableLook->setPosition(centre);
    auto sparkle = engine::Sprite::createWithSpriteFrameName("zaixianlingjiang_0.png");
    const auto lookSize = claimableLook->getContentSize();
    // A child is placed from its parent's lower left corner, so half the size is the middle of the
    // image.
    sparkle->setPosition(lookSize.width / 2, lookSize.height / 2);
    sparkle->runAction(engine::RepeatForever::create(engine::Animate::create(claimableAnimation())));
    claimableLook->addChild(sparkle);
    addChild(claimableLook, -1);

    // A second icon takes over: the first one's timer stops.
    if (auto previous = currentIcon().lock(); previous && previous.get() != this) {
        previous->timer_.stop();
        previous->setVisible(false);
    }
    // From here on, the earlier icon no longer finds itself marked when it exits and leaves the
    // shared state alone.
    currentIcon() = self<OnlineReward_logol_layer>();
    countdown();

    countdownLabel = engine::Label::createWithTTF("", "fonts/fangzheng.ttf", 16);
    countdownLabel->setName("onlineRewardTime");
    countdownLabel->setAnchorPoint({0.5, 0.5});
    countdownLabel->setPosition(centre.x, centre.y - 30);
    countdownLabel->setScale(kLabelScale);
    addChild(countdownLabel, 300);

    // All three stay hidden until a tick has read the shared state, so an icon without a schedule
    // shows nothing.
    button->setVisible(false);
    countdownLabel->setVisible(false);
    claimableLook->setVisible(false);
}

// Changes only the shared state; the icon's look follows at the next tick.
void OnlineReward_logol_layer::recvSchedule(const FieldTable& reply) { onlineRewardState().applySchedule(reply); }

int OnlineReward_logol_layer::funGetNextStep() const { return onlineRewardState().funGetNextStep(); }

void OnlineReward_logol_layer::countdown()
{
    timer_.start(*this, bind(&OnlineReward_logol_layer::tick), 1.0);
}

std::string OnlineReward_logol_layer::countdownText(std::int64_t seconds)
{
    const auto left = TimeLeft::of(seconds);
    // The hours appear only above zero: one hour puts 1: in front, and less than an hour starts
    // with the minutes.
    const std::string hours = left.hours > 0 ? std::to_string(left.hours) + ":" : "";
    return "剩 " + hours + twoDigits(left.minutes) + ":" + twoDigits(left.seconds);
}

void OnlineReward_logol_layer::tick()
{
    // onExit drops both pointers, so a tick that comes after it does nothing.
    if (!button || !claimableLook) return;
    auto& state = onlineRewardState();
    // The count is lowered before it is shown. From 1, this tick writes a time of zero and already
    // gives the claimable look if a step is left; the next tick changes the text to 可领取.
    if (state.g_iShow_Time > 0) {
        --state.g_iShow_Time;
        countdownLabel->setString(countdownText(state.g_iShow_Time));
    } else {
        countdownLabel->setString("可领取");
    }
    countdownLabel->setScale(kLabelScale);

    const bool counting = state.g_iShow_Time > 0;
    // With no time left and no untaken step, as with an empty schedule or after the last claim,
    // all three parts are hidden.
    const bool claimable = !counting && funGetNextStep() != -1;
    button->setVisible(counting || claimable);
    // While a step is claimable the button is transparent but still visible, so it goes on taking
    // taps while claimableLook is seen in its place. Hiding it instead would leave nothing to tap.
    button->setOpacity(counting ? 255 : 0);
    claimableLook->setVisible(claimable);
    claimableLook->setOpacity(claimable ? 255 : 0);
    countdownLabel->setVisible(counting || claimable);
}

void OnlineReward_logol_layer::onButtonTapped()
{
    HostBind().track_event("GAME_ONLINE_REWARD");
    auto window = OnlineReward_layer::create_layer();
    // Without a running scene the window is created but never shown.
    if (auto scene = engine::Director::get().getRunningScene()) scene->addChild(window, kWindowZ);
}

void OnlineReward_logol_layer::onExit()
{
    timer_.stop();
    // Only the icon that counts owns the shared state; a superseded one
    // leaving must not wipe the schedule its successor shows.
    if (currentIcon().lock().get() == this) {
        // A window still open then finds step 0 on offer, which no list holds, so its next refresh
        // shows 00 and turns the claim button off.
        onlineRewardState().clearOnIconExit();
        currentIcon().reset();
    }
    button.reset();
    claimableLook.reset();
}
