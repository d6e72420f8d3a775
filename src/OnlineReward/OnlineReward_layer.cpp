/*
 * Shows the reward window and carries a claim from the tap to its reply. Opening it picks the
 * first untaken step, copies that step's time into send_time and draws the row; a timer then
 * copies the shared seconds into the labels and switches the claim button. A tap sends send_time,
 * and the reply marks the step taken, moves on to the next one and redraws the row. Schedule,
 * flags and seconds live in the state shared with the lobby icon, so the window must not count
 * them down itself.
 */
#include "src/OnlineReward/OnlineReward_layer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "src/OnlineReward/MessageBox_layer.h"
#include "src/OnlineReward/OnlineRewardState.h"
#include "src/OnlineReward/TimeLeft.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/nodes/CoinShower.h"
#include "src/ui/screen/ScreenLayout.h"

#include <cstdio>

std::weak_ptr<OnlineReward_layer> OnlineReward_layer::Layer;
std::int64_t OnlineReward_layer::send_time = 0;

namespace {

constexpr std::uint8_t kDimAlpha = 204;
constexpr int kCoinShowerZ = 999;
constexpr int kNoticeZ = 20;
constexpr double kRefreshSeconds = 0.1;
constexpr const char* kFont = "fonts/fangzheng.ttf";

// Slots count from 0, one below their step: slot 0 is centred at 65 and slot 6 at 833, within the
// row's width of 900.
double slotX(int slot) { return 65 + 128.0 * slot; }

// Minutes as a number: 90 seconds read 1.5.
std::string minutesText(std::int64_t seconds)
{
    // %.14g drops trailing zeros, so 300 seconds read 5, while 100 seconds read 1.6666666666667.
    char text[32];
    std::snprintf(text, sizeof text, "%.14g", static_cast<double>(seconds) / 60);
    return text;
}

void addFrame(const std::shared_ptr<engine::Node>& content, const char* frame, double x, double y)
{
    auto sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(x, y);
    content->addChild(sprite);
}

void addLabel(const std::shared_ptr<engine::Node>& content, const std::string& text, double size, double x, double y)
{
    auto label = engine::Label::createWithTTF(text, kFont, size);
    label->setAnchorPoint({0.5, 0.5});
    label->setPosition(x, y);
    content->addChild(label);
}

}  // namespace

std::shared_ptr<OnlineReward_layer> OnlineReward_layer::create_layer()
{
    return open<OnlineReward_layer>();
}

ScreenReplies OnlineReward_layer::replies()
{
    return ScreenReplies::of<OnlineReward_layer>()
        .descriptors("src/OnlineReward/pb/", {"GameServerOnlieRewardResp", "GameServerReceiveOnLineRewrdReq",
                                              "GameServerReceiveOnLineRewrdResp"})
        // The pushed schedule: the lobby icon is the one that acts on it.
        .subscribe(CMD::ONLINE_REWARD_RESP)
        .on(CMD::ONLINE_REWARD_RECIVE_RESP, "GameServerReceiveOnLineRewrdResp.GameServerReceiveOnLineRewrdResp",
            &OnlineReward_layer::recvClaim);
}

ScreenResources OnlineReward_layer::resources() const
{
    // The icon loads this sheet too; the host may open the window without one.
    return ScreenResources().sheets({"src/OnlineReward/res/OnLineReward.plist"});
}

void OnlineReward_layer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));
    ScreenLayout layout(typeName(), kLayoutFile);
    hoursLabel = layout.required<engine::ui::Text>("BitmapFontLabel_1");
    minutesLabel = layout.required<engine::ui::Text>("BitmapFontLabel_1_0");
    secondsLabel = layout.required<engine::ui::Text>("BitmapFontLabel_1_1");
    claimButton = layout.required<engine::ui::Button>("Button_1");
    auto closeBtn = layout.required<engine::ui::Button>("closeBtn");
    // Tested before any widget is used, since one of them may be missing. Layer is still untouched
    // here, so an earlier window keeps its refresh when this one fails.
    if (!layout.complete()) {
        // Without its labels and buttons the window would hold the player
        // under its dim.
        removeSelfFromCommandHandler();
        return closeAtNextFrame();
    }
    addChild(layout.root(), 2);
    // A window opened over another takes the refresh over.
    if (auto earlier = Layer.lock()) earlier->clear_get_info();
    Layer = self<OnlineReward_layer>();
    // The button stays off until a refresh finds the step claimable; countdown_show alone turns it
    // on.
    claimButton->setVisible(false);
    claimButton->setTouchEnabled(false);
    onClick(claimButton, &OnlineReward_layer::onClaim);
    onClick(closeBtn, &OnlineReward_layer::onClose);

    disabledLook = engine::Sprite::createWithSpriteFrameName("11.png");
    // The button sits in the layout and this sprite directly in the layer, so the button's anchor
    // point goes through world space to make the two coincide. The layout must already be
    // attached, or its place in the layer would not count.
    disabledLook->setPosition(convertToNodeSpace(claimButton->convertToWorldSpaceAR({0, 0})));
    addChild(disabledLook, 19);

    countdown();
    // The order matters: init_num chooses the step, init_num_two copies it and its time for the
    // claim, and create_scrollView draws the row by it.
    init_num();
    init_num_two();
    create_scrollView();
}

void OnlineReward_layer::init_num()
{
    const int step = onlineRewardState().funGetNextStep();
    // The -1 becomes 8 because the row compares slots with this number: below 8 all seven slots
    // look taken, whereas -1 would make them all look untaken.
    onlineRewardState().p_iGotten_num = step == -1 ? OnlineRewardState::kNoStep : step;
}

void OnlineReward_layer::init_num_two()
{
    auto& state = onlineRewardState();
    state.send_time_tag = state.p_iGotten_num;
    // kNoStep has no time, so send_time becomes 0.
    send_time = state.stepTime(state.send_time_tag).value_or(0);
}

void OnlineReward_layer::create_scrollView()
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile("res/OnLineReward.plist");
    // The row is rebuilt whole after each claim reply; without this removal the new row would pile
    // up on the old one.
    if (row) row->removeFromParent();
    row = engine::ui::ScrollView::create();
    row->setDirection(engine::ui::ScrollDirection::HORIZONTAL);
    row->setContentSize({900, 210});
    row->setInnerContainerSize({900, 210});
    row->setBounceEnabled(true);
    row->setPosition(119, 260);
    addChild(row, 3);

    const auto& content = row->getInnerContainer();
    set_High(content);
    const int offered = onlineRewardState().p_iGotten_num;
    for (int slot = 0; slot < OnlineRewardState::kSteps; ++slot) {
        // The look follows the step on offer, not the flags: with step 3 on offer, slots 0 and 1
        // look taken and slots 2 to 6 do not.
        if (slot + 1 < offered) {
            havent_Gotten(content, slot);
        } else {
            have_Gontten(content, slot);
        }
        set_get_time(content, slot);
    }
}

void OnlineReward_layer::set_High(const std::shared_ptr<engine::Node>& content)
{
    // Step 3 puts the highlight on slot 2, at x 321. kNoStep puts its centre at x 961, past the
    // row's width of 900.
    addFrame(content, "OLR_Witch_Reward.png", slotX(onlineRewardState().p_iGotten_num - 1), 98);
}

void OnlineReward_layer::havent_Gotten(const std::shared_ptr<engine::Node>& content, int slot)
{
    addFrame(content, "OLR_get_already.png", slotX(slot), 98);
}

void OnlineReward_layer::have_Gontten(const std::shared_ptr<engine::Node>& content, int slot)
{
    addFrame(content, "OLR_not_recive.png", slotX(slot), 98);
}

void OnlineReward_layer::set_get_time(const std::shared_ptr<engine::Node>& content, int slot)
{
    // A schedule shorter than seven steps leaves the rest of the slots bare.
    const auto& state = onlineRewardState();
    if (auto points = state.stepPoints(slot + 1)) addLabel(content, std::to_string(*points), 16, slotX(slot), 30);
    // The time is centred 25 to the left of the slot's centre, unlike the amount.
    if (auto time = state.stepTime(slot + 1)) addLabel(content, minutesText(*time), 20, 40 + 128.0 * slot, 172);
}

void OnlineReward_layer::countdown()
{
    refreshTimer_.start(*this, bind(&OnlineReward_layer::countdown_show), kRefreshSeconds);
}

// Only reads the shared seconds; the icon's tick lowers them. Zero or less leaves all three labels
// at 00. Hours are padded only when zero, so one hour reads 1.
void OnlineReward_layer::countdown_show()
{
    const auto& state = onlineRewardState();
    const std::int64_t seconds = state.g_iShow_Time;
    std::string hours = "00", minutes = "00", secondsText = "00";
    if (seconds > 0) {
        const auto left = TimeLeft::of(seconds);
        hours = left.hours == 0 ? "00" : std::to_string(left.hours);
        minutes = twoDigits(left.minutes);
        secondsText = twoDigits(left.seconds);
    }
    hoursLabel->setString(hours);
    minutesLabel->setString(minutes);
    secondsLabel->setString(secondsText);
    // No time left is not enough: the step must also be in all four lists. A p_iGotten_num of 0,
    // left when the icon exits, or of kNoStep keeps the button off.
    setClaimable(seconds <= 0 && state.hasStep(state.p_iGotten_num));
}

void OnlineReward_layer::setClaimable(bool claimable)
{
    disabledLook->setVisible(!claimable);
    claimButton->setVisible(claimable);
    // This runs ten times a second, so touch is set only when it changes.
    if (claimButton->isTouchEnabled() != claimable) claimButton->setTouchEnabled(claimable);
}

// Closing can come here twice, through onExit and from onClose, so stopping a stopped timer has to
// stay harmless.
void OnlineReward_layer::clear_get_info()
{
    refreshTimer_.stop();
}

void OnlineReward_layer::onClose()
{
    removeFromParent();
    clear_get_info();
}

void OnlineReward_layer::onClaim()
{
    if (claimRequest_.isOut()) {
        // Counted on every tap, also one ignored while the claim is out.
        HostBind().track_event("ONLINE_REWARD_RECEIVE");
        return;
    }
    // The coins fall at the tap, before the server has answered; the notice waits for the reply.
    playCoinShower(kCoinShowerZ);
    HostBind().track_event("ONLINE_REWARD_RECEIVE");
    // The request carries the step's time and no step number, so recvClaim has to work out the
    // step from send_time_tag or send_time. Neither may be lost while the claim is out.
    claimRequest_.send(*this, {}, "GameServerReceiveOnLineRewrdReq.GameServerReceiveOnLineRewrdReq",
                       {{"time", send_time}});
}

// Lets the player tap again; the step on offer, the flags and the seconds stay as they were.
void OnlineReward_layer::onUnreadableReply(int)
{
    // The claim is over, though its reply tells nothing.
    claimRequest_.answered();
}

void OnlineReward_layer::recvClaim(const FieldTable& reply)
{
    // Every claim reply counts while the window is open, whichever window
    // claimed: it carries the next step's time.
    claimRequest_.answered();
    // Has to run before the state moves on: the notice reads p_iGotten_num, which still names the
    // claimed step here.
    showClaimNotice();
    auto& state = onlineRewardState();
    // A reply without nextTime counts as 0, so a following step can be claimed at once.
    state.g_iShow_Time = reply.read<std::int64_t>("nextTime").value_or(0);
    // With step 3 claimed, its flag is set, both step numbers become 4 and send_time takes step
    // 4's time. After step 7, p_iGotten_num becomes 8, which is kNoStep, while send_time_tag stays
    // at 7.
    if (state.send_time_tag >= 1 && state.send_time_tag <= OnlineRewardState::kSteps) {
        state.markTaken(state.send_time_tag);
        ++state.p_iGotten_num;
        if (state.send_time_tag < OnlineRewardState::kSteps) {
            ++state.send_time_tag;
            send_time = state.stepTime(state.send_time_tag).value_or(0);
        }
    } else {
        // A schedule came while the window was open: the claim named the
        // step of the time sent, and the step on offer is chosen afresh.
        for (int step = 1; step <= OnlineRewardState::kSteps; ++step) {
            // A step the schedule lacks gives an empty optional, which equals no number, not even
            // a send_time of 0. If no step matches, the choice below rests on the new schedule's
            // own flags.
            if (state.stepTime(step) == send_time) {
                state.markTaken(step);
                break;
            }
        }
        init_num();
        init_num_two();
    }
    // Drawn only now that the step has moved on, so the claimed slot gets its taken look.
    create_scrollView();
    countdown();
    writeReplyTotal(PlayerField::GOLD, reply, "fishScore", "OnlineReward_layer: gold");
}

void OnlineReward_layer::showClaimNotice()
{
    const auto& state = onlineRewardState();
    const int step = state.p_iGotten_num;
    const std::string kind = state.stepType(step);
    const std::int64_t amount = state.stepPoints(step).value_or(0);
    std::shared_ptr<MessageBox_layer> notice;
    // The amount goes into one argument and 0 into the other, because the notice tells tickets
    // from gold by whether the second is 0.
    if (kind == "SCORE") {
        notice = MessageBox_layer::create_layer(amount, 0, MessageBox_layer::kOnlineReward);
    } else if (kind == "COUPON") {
        notice = MessageBox_layer::create_layer(0, amount, MessageBox_layer::kOnlineReward);
    } else {
        engine::logLine("OnlineReward_layer: step " + std::to_string(step) + " has no reward kind; no notice");
        return;
    }
    // As a child of this window, the notice closes the window too when it is confirmed.
    addChild(notice, kNoticeZ);
}
