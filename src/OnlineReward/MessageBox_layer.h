#pragma once

#include "src/ui/BaseLayer.h"

#include <cstdint>
#include <memory>

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
}

// The modal notice that confirms a reward. Its one button closes the window
// it was added to, and the notice with it.
class MessageBox_layer : public BaseLayer {
public:
    static constexpr int kOnlineReward = 1;
    static constexpr int kSignIn = 2;

    // `fishScore` gold, `coupon` lottery tickets; `type` kOnlineReward or
    // kSignIn. The caller adds it to the window its button is to close.
    static std::shared_ptr<MessageBox_layer> create_layer(std::int64_t fishScore, std::int64_t coupon, int type);
    MessageBox_layer(std::int64_t fishScore, std::int64_t coupon, int type);

    std::string_view typeName() const override { return "MessageBox_layer"; }
    bool isModal() const override { return true; }
    ScreenResources resources() const override;
    void init() override;

    std::shared_ptr<engine::Label> title;
    std::shared_ptr<engine::Label> caption;
    std::shared_ptr<engine::Label> firstAmount;
    std::shared_ptr<engine::Label> secondAmount;
    std::shared_ptr<engine::Sprite> vipBadge;  // none at VIP level 0
    std::shared_ptr<engine::ui::Button> confirmButton;

private:
    void closeWithWindow();

    std::int64_t fishScore_;
    std::int64_t coupon_;
    int type_;
};
