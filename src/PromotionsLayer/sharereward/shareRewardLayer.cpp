/*
 * Shows two share rewards and lets the player claim each one. A count reply fills the fields,
 * rebuilds the page from the layout and then sets both cards and the progress text. A press goes
 * through claim(), which records the reward in claimsOut_; the claim reply takes the oldest record
 * off again to learn which card and currency it concerns. page_ is null until a layout has loaded
 * completely, so code that touches the widgets tests it first.
 */
#include "src/PromotionsLayer/sharereward/shareRewardLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/util/numbers/CreditAmount.h"

#include <algorithm>

namespace {

constexpr std::string_view kClaimRequest = "ShareAddReq.ShareAddReq";
constexpr int kFirstThreshold = 1;
constexpr int kThirdThreshold = 3;

// Each card's picture: claimable, and locked or claimed.
struct CardLook {
    // Frame names: setCard() picks one of the two by whether the reward can be claimed now.
    const char* claimable;
    const char* closed;
};
constexpr CardLook kLeftCard{"share_info00.png", "share_info01.png"};
constexpr CardLook kRightCard{"share_info02.png", "share_info03.png"};

void setButtonOn(engine::ui::Button& button, bool on)
{
    button.setEnabled(on);
    button.setBright(on);
}

}  // namespace

std::shared_ptr<shareRewardLayer> shareRewardLayer::create() { return open<shareRewardLayer>(); }

ScreenReplies shareRewardLayer::replies()
{
    return ScreenReplies::of<shareRewardLayer>()
        .descriptors("src/PromotionsLayer/sportpb/shareReward/",
                     {"ShareAddReq", "ShareAddResp", "ShareCountQueryReq", "ShareCountQueryResp"})
        .on(CMD::SHARE_COUNT, "ShareCountQueryResp.ShareCountQueryResp", &shareRewardLayer::recvShareCount)
        .on(CMD::SHARE_REWARD, "ShareAddResp.ShareAddResp", &shareRewardLayer::recvShareReward);
}

void shareRewardLayer::sendFirstRequest() { countQueries_.sendEmpty(*this, {}); }

void shareRewardLayer::recvShareCount(const FieldTable& reply)
{
    // A missing flag reads as not claimed, but a missing share count reads as 0, which keeps both
    // cards closed whatever the flags say.
    bool_isFirstReceive = reply.read<bool>("firstShareAward").value_or(false);
    bool_isThirdReceive = reply.read<bool>("thirdShareAward").value_or(false);
    int_shareCount = reply.read<int>("todayShareCount").value_or(0);
    int_firstRewardType = reply.read<int>("firstType").value_or(0);
    int_thirdRewardType = reply.read<int>("thirdType").value_or(0);
    // The amounts stay optional: an empty one shows as 0 on the card, yet recvShareReward()
    // credits nothing for it. They must be read before loadInterface(), which writes them to the
    // labels.
    int_firstRewardCount = creditAmount(reply, "firstNum", "shareRewardLayer: first-share reward");
    int_thirdRewardCount = creditAmount(reply, "thirdNum", "shareRewardLayer: three-shares reward");
    loadInterface();
    if (!page_) return;
    setFirstRewardState(int_shareCount, bool_isFirstReceive);
    setRepeatRewardState(int_shareCount, bool_isThirdReceive);
    setShareCount(int_shareCount);
}

void shareRewardLayer::loadInterface()
{
    // Each count reply builds the page anew, in place of the one before.
    if (page_) page_->removeFromParent();
    // Cleared before the new layout is tried, so that a failed load leaves page_ null instead of
    // pointing at the removed page.
    page_.reset();
    engine::Director::get().spriteFrames().addSpriteFramesWithFile(kSheet);
    ScreenLayout layout(typeName(), kLayoutFile);
    leftButton_ = layout.required<engine::ui::Button>("Button_leftReceive");
    rightButton_ = layout.required<engine::ui::Button>("Button_rightReceive");
    leftCard_ = layout.required<engine::ui::ImageView>("Image_leftReward");
    rightCard_ = layout.required<engine::ui::ImageView>("Image_rightReward");
    auto leftScore = layout.required<engine::ui::Text>("BitmapFontLabel_leftRewardScore");
    auto rightScore = layout.required<engine::ui::Text>("BitmapFontLabel_rightRewardScore");
    progress_ = layout.required<engine::ui::Text>("Text_shareCount");
    if (!layout.complete()) return;
    page_ = layout.root();
    addChild(page_);
    leftScore->setString(std::to_string(int_firstRewardCount.value_or(0)));
    rightScore->setString(std::to_string(int_thirdRewardCount.value_or(0)));
    onClick(leftButton_, [](shareRewardLayer& panel) { panel.claim(kFirstReward); });
    onClick(rightButton_, [](shareRewardLayer& panel) { panel.claim(kThirdReward); });
}

// Picture and button change together, so a closed card can't be pressed. Needs the widgets of a
// loaded page; recvShareCount() and recvShareReward() check page_ before they get here.
void shareRewardLayer::setCard(int reward, bool claimable)
{
    const bool first = reward == kFirstReward;
    const CardLook& look = first ? kLeftCard : kRightCard;
    (first ? leftCard_ : rightCard_)->loadTexture(claimable ? look.claimable : look.closed, true);
    setButtonOn(*(first ? leftButton_ : rightButton_), claimable);
}

void shareRewardLayer::setFirstRewardState(int count, bool claimed)
{
    // With 2 shares and nothing claimed, this card opens (2 >= 1) while the three-shares card
    // stays closed (2 < 3).
    setCard(kFirstReward, count >= kFirstThreshold && !claimed);
}

void shareRewardLayer::setRepeatRewardState(int count, bool claimed)
{
    setCard(kThirdReward, count >= kThirdThreshold && !claimed);
}

void shareRewardLayer::setShareCount(int count)
{
    // Clamped so the text stays within its range: 5 shares show as "3/3", a negative count as
    // "0/3".
    progress_->setString(std::to_string(std::clamp(count, 0, kThirdThreshold)) + "/" +
                         std::to_string(kThirdThreshold));
}

// Claims of the two different rewards may be out together; a second press for the same reward is
// dropped until its reply arrives. int_rewardType changes just when the send succeeds.
void shareRewardLayer::claim(int reward)
{
    // One claim of a card at a time: its reply decides the card.
    if (claimsOut_.isOut([reward](int out) { return out == reward; })) return;
    if (claimsOut_.send(*this, reward, kClaimRequest, {{"shareType", reward}})) int_rewardType = reward;
}

void shareRewardLayer::onUnreadableReply(int command)
{
    // An undecodable claim reply still uses up its place in the order. Left in, its record would
    // be matched to the next claim's reply and would keep blocking its own card.
    if (command == CMD::SHARE_REWARD) claimsOut_.answered();
}

void shareRewardLayer::recvShareReward(const FieldTable& reply)
{
    // Taken off before the reply is judged, so a refused claim is no longer out either and its
    // card, left as it was, can be pressed again.
    const auto answered = claimsOut_.answered();
    if (!answered) {
        engine::logLine("shareRewardLayer: a claim reply to no claim of this panel; ignored");
        return;
    }
    const int reward = *answered;
    auto& host = host::current();
    if (!reply.read<bool>("success").value_or(false)) {
        host.host_call_fly_words("--分享奖励领取失败!!!--" + reply.read<std::string>("msg").value_or(""));
        return;
    }
    const bool first = reward == kFirstReward;
    // The server has granted the reward by now, so the card closes even if the amount turns out to
    // be unknown below.
    if (page_) setCard(reward, false);
    // The first-share reward is gold and the three-shares reward diamonds,
    // whatever kinds the count reply named.
    const auto amount = first ? int_firstRewardCount : int_thirdRewardCount;
    if (!amount) {
        engine::logLine("shareRewardLayer: the count reply gave no amount of at least 0; nothing credited");
        return;
    }
    // For kThirdReward with an amount of 5, DIAMONDS rises by 5 and the message ends in "5钻石!". If
    // the number can't be raised, no success message appears.
    const int field = first ? PlayerField::GOLD : PlayerField::DIAMONDS;
    if (!raisePlayerNumber(field, *amount, "shareRewardLayer: reward")) return;
    host.host_call_fly_words("领取成功!获得: " + std::to_string(*amount) + (first ? "金币!" : "钻石!"));
}
