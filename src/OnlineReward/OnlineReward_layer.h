#pragma once

#include "src/net/RequestInFlight.h"
#include "src/ui/BaseLayer.h"
#include "src/ui/screen/RepeatingTimer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
namespace ui {
class Button;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

// The online-reward window: the seven steps of the shared schedule in a
// row, the step due next, the time left until it falls due and its claim
// (8523 on the game-server link). It keeps no countdown of its own: it
// shows the shared seconds that the lobby icon counts, every 0.1 s.
class OnlineReward_layer : public BaseLayer {
public:
    struct CMD {
        static constexpr int ONLINE_REWARD_RESP = 8522;
        static constexpr int ONLINE_REWARD_RECIVE_RESP = 8523;
    };
    static constexpr const char* kLayoutFile = "src/OnlineReward/res/OnlineReward.csb";

    static std::shared_ptr<OnlineReward_layer> create_layer();

    std::string_view typeName() const override { return "OnlineReward_layer"; }
    ScreenReplies replies() override;
    bool isModal() const override { return true; }
    ScreenResources resources() const override;
    void init() override;
    void onUnreadableReply(int command) override;
    void onExit() override { clear_get_info(); }

    // Chooses the step on offer: p_iGotten_num, then send_time_tag and send_time.
    void init_num();
    void init_num_two();
    void create_scrollView();
    // Starts the 0.1-s refresh, and one refresh.
    void countdown();
    void countdown_show();
    void clear_get_info();

    // The open window; one at a time.
    static std::weak_ptr<OnlineReward_layer> Layer;
    // The time the next claim sends; 0 when there is none.
    static std::int64_t send_time;

    std::shared_ptr<engine::ui::Text> hoursLabel;
    std::shared_ptr<engine::ui::Text> minutesLabel;
    std::shared_ptr<engine::ui::Text> secondsLabel;
    std::shared_ptr<engine::ui::Button> claimButton;
    std::shared_ptr<engine::Sprite> disabledLook;
    std::shared_ptr<engine::ui::ScrollView> row;

private:
    void set_High(const std::shared_ptr<engine::Node>& content);
    // A slot in the taken look.
    void havent_Gotten(const std::shared_ptr<engine::Node>& content, int slot);
    // A slot in the not-received look.
    void have_Gontten(const std::shared_ptr<engine::Node>& content, int slot);
    void set_get_time(const std::shared_ptr<engine::Node>& content, int slot);
    void onClaim();
    void onClose();
    void recvClaim(const FieldTable& reply);
    void showClaimNotice();
    void setClaimable(bool claimable);

    RepeatingTimer refreshTimer_;
    // A tap while the claim is out is ignored: one grant, one request.
    RequestInFlight claimRequest_{"OnlineReward_layer: claim"};
};
