/*
 * Shows two share rewards with the day's share count and lets the player claim each one. The count
 * reply comes first: it fills the fields, builds the page and sets both cards. A click then sends
 * a claim that is noted in claimsOut_, and the claim's reply takes it out again to learn which
 * card is meant. The amount credited is the one kept from the count reply.
 */
#include "src/PromotionsLayer/shareRewardLayer.h"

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

#include <algorithm>

namespace {

constexpr std::string_view kClaimRequest = "ShareAddReq.ShareAddReq";
constexpr int kFirstThreshold = 1;
constexpr int kThirdThreshold = 3;

// Each card's picture: claimable, and locked or claimed.
struct CardLook {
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
    // The fields are stored before the page is built, because loadInterface writes the two reward
    // amounts from them.
    bool_isFirstReceive = reply["firstShareAward"].asBool();
    bool_isThirdReceive = reply["thirdShareAward"].asBool();
    int_shareCount = static_cast<int>(reply["todayShareCount"].asInt());
    int_firstRewardType = static_cast<int>(reply["firstType"].asInt());
    int_thirdRewardType = static_cast<int>(reply["thirdType"].asInt());
    int_firstRewardCount = reply["firstNum"].asInt();
    int_thirdRewardCount = reply["thirdNum"].asInt();
    loadInterface();
    // The setters below use the cards, buttons and progress text without checking them, so they
    // may run only when the layout was complete.
    if (!page_) return;
    setFirstRewardState(int_shareCount, bool_isFirstReceive);
    setRepeatRewardState(int_shareCount, bool_isThirdReceive);
    setShareCount(int_shareCount);
}

void shareRewardLayer::loadInterface()
{
    // Each count reply builds the page anew, in place of the one before.
    if (page_) page_->removeFromParent();
    // Reset at once, so that the early return for an incomplete layout leaves page_ null, not
    // pointing to the removed page.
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
    leftScore->setString(std::to_string(int_firstRewardCount));
    rightScore->setString(std::to_string(int_thirdRewardCount));
    onClick(leftButton_, [](shareRewardLayer& panel) { panel.claim(kFirstReward); });
    onClick(rightButton_, [](shareRewardLayer& panel) { panel.claim(kThirdReward); });
}

void shareRewardLayer::setCard(int reward, bool claimable)
{
    const bool first = reward == kFirstReward;
    const CardLook& look = first ? kLeftCard : kRightCard;
    (first ? leftCard_ : rightCard_)->loadTexture(claimable ? look.claimable : look.closed, true);
    // Picture and button follow the same flag, so a card shown as closed cannot be pressed either.
    setButtonOn(*(first ? leftButton_ : rightButton_), claimable);
}

void shareRewardLayer::setFirstRewardState(int count, bool claimed)
{
    // One share opens the card; with no share, or once claimed, it is closed.
    setCard(kFirstReward, count >= kFirstThreshold && !claimed);
}

void shareRewardLayer::setRepeatRewardState(int count, bool claimed)
{
    // Two shares leave this card closed and the third opens it, unless the reward is already
    // claimed.
    setCard(kThirdReward, count >= kThirdThreshold && !claimed);
}

void shareRewardLayer::setShareCount(int count)
{
    // The clamp is for display only: 5 shares read "3/3", while the cards are judged by the full
    // count.
    progress_->setString(std::to_string(std::clamp(count, 0, kThirdThreshold)) + "/" +
                         std::to_string(kThirdThreshold));
}

void shareRewardLayer::claim(int reward)
{
    // One claim of a card at a time: its reply decides the card.
    if (claimsOut_.isOut([reward](int out) { return out == reward; })) return;
    // The field changes only if the request went out. Both cards can have a claim out together, so
    // replies are matched through claimsOut_ and not through this field.
    if (claimsOut_.send(*this, reward, kClaimRequest, {{"shareType", reward}})) int_rewardType = reward;
}

void shareRewardLayer::onUnreadableReply(int command)
{
    // A reply that cannot be read still uses up its claim. Otherwise the card would stay blocked
    // in claim, and the next reply could be taken for the wrong reward.
    if (command == CMD::SHARE_REWARD) claimsOut_.answered();
}

void shareRewardLayer::recvShareReward(const FieldTable& reply)
{
    // Taken out before success is looked at, so that a refused claim also frees its card for
    // another try.
    const auto answered = claimsOut_.answered();
    if (!answered) {
        engine::logLine("shareRewardLayer: a claim reply to no claim of this panel; ignored");
        return;
    }
    const int reward = *answered;
    auto& host = host::current();
    if (!reply["success"].asBool()) {
        host.host_call_fly_words("--分享奖励领取失败!!!--" + reply["msg"].asString());
        return;
    }
    const bool first = reward == kFirstReward;
    // The page may be gone after a failed rebuild; the reward is credited all the same.
    if (page_) setCard(reward, false);
    // The first-share reward is gold and the three-shares reward diamonds,
    // whatever kinds the count reply named.
    const std::int64_t amount = first ? int_firstRewardCount : int_thirdRewardCount;
    host.host_call_fly_words("领取成功!获得: " + std::to_string(amount) + (first ? "金币!" : "钻石!"));
    const int field = first ? PlayerField::GOLD : PlayerField::DIAMONDS;
    // The new total is worked out here, not read from the reply: 1200 gold and a first reward of
    // 500 give 1700.
    setPlayerNumber(field, playerNumber(field) + amount);
}
