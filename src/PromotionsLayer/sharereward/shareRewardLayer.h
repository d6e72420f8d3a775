#pragma once

#include "src/ui/BaseLayer.h"
#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace engine::ui {
class Button;
class ImageView;
class Text;
}  // namespace engine::ui

// The share reward panel of the activity hub: gold for the day's first
// share and diamonds once the player has shared three times, each claimed
// with its own button through the login server.
//
// A claim reply does not say which reward it grants; replies come back in
// request order, so each one answers the oldest claim still out.
class shareRewardLayer : public BaseLayer {
public:
    struct CMD {
        static constexpr int SHARE_COUNT = 421;
        static constexpr int SHARE_REWARD = 422;
    };
    static constexpr int kFirstReward = 1;
    static constexpr int kThirdReward = 2;
    static constexpr std::string_view kSheet = "src/PromotionsLayer/res/shareReward/fenxiang2.plist";
    static constexpr std::string_view kLayoutFile = "src/PromotionsLayer/res/shareReward/shareRewardLayer.csb";

    static std::shared_ptr<shareRewardLayer> create();

    std::string_view typeName() const override { return "shareRewardLayer"; }
    ScreenReplies replies() override;
    void sendFirstRequest() override;
    void onUnreadableReply(int command) override;

    void loadInterface();
    void setFirstRewardState(int count, bool claimed);
    void setRepeatRewardState(int count, bool claimed);
    void setShareCount(int count);

    bool bool_isFirstReceive = true;
    bool bool_isThirdReceive = true;
    int int_shareCount = 0;
    int int_firstRewardType = 0;
    int int_thirdRewardType = 0;
    std::optional<std::int64_t> int_firstRewardCount;
    std::optional<std::int64_t> int_thirdRewardCount;
    // The reward of the latest claim press: 0 none yet.
    int int_rewardType = 0;

private:
    void recvShareCount(const FieldTable& reply);
    void recvShareReward(const FieldTable& reply);
    void claim(int reward);
    void setCard(int reward, bool claimable);

    std::shared_ptr<engine::Node> page_;
    std::shared_ptr<engine::ui::Button> leftButton_;
    std::shared_ptr<engine::ui::Button> rightButton_;
    std::shared_ptr<engine::ui::ImageView> leftCard_;
    std::shared_ptr<engine::ui::ImageView> rightCard_;
    std::shared_ptr<engine::ui::Text> progress_;
    // The reward of each claim out.
    RequestsOut<int> claimsOut_{CMD::SHARE_REWARD};
    RequestsOut<std::monostate> countQueries_{CMD::SHARE_COUNT};
};
