#pragma once

#include "src/ui/BaseLayer.h"
#include "src/ui/screen/RepeatingTimer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
class ImageView;
}  // namespace ui
}  // namespace engine

// The lobby's online-reward icon: it receives the pushed schedule (8522),
// counts the shared seconds down once a second, shows a countdown or an
// animated claimable look, and opens the online-reward window when tapped.
// It takes no touches but its button's. One icon at a time: building a new
// one stops the timer of the one before, so the seconds never run twice as
// fast.
class OnlineReward_logol_layer : public BaseLayer {
public:
    static constexpr int ONLINE_REWARD_RESP = 8522;

    static std::shared_ptr<OnlineReward_logol_layer> create_layer();

    std::string_view typeName() const override { return "OnlineReward_logol_layer"; }
    ScreenReplies replies() override;
    ScreenResources resources() const override;
    void init() override;
    void onExit() override;

    // The first untaken of steps 1 to 7, or -1.
    int funGetNextStep() const;
    // Starts the one-second timer.
    void countdown();
    // One tick: the seconds, the label and the look.
    void tick();

    // "剩 mm:ss", with the hours in front from an hour on.
    static std::string countdownText(std::int64_t seconds);

    std::shared_ptr<engine::ui::Button> button;
    std::shared_ptr<engine::ui::ImageView> claimableLook;
    std::shared_ptr<engine::Label> countdownLabel;

private:
    void recvSchedule(const FieldTable& reply);
    void onButtonTapped();

    RepeatingTimer timer_;
};
