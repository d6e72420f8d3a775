#pragma once

#include "src/ui/BaseLayer.h"

#include <memory>
#include <string_view>

namespace engine {
struct Touch;
}

// The one-yuan offer panel of the activity hub: one banner; a touch on it
// asks the web activity server whether the player may still buy the offer
// and, if so, starts the host's purchase and closes the hub.
class OneRechargeLayer : public BaseLayer {
public:
    static constexpr std::string_view kBannerFrame = "activity_page01.png";

    static std::shared_ptr<OneRechargeLayer> create();

    std::string_view typeName() const override { return "OneRechargeLayer"; }
    void init() override;

    // Sends oneshop.php, unless one is already out.
    void OneUrlReq();

private:
    bool onBannerTouchBegan(const engine::Touch& touch);
    void onOfferReply(const FieldTable& reply);

    std::shared_ptr<engine::Node> banner_;
    // A second touch while the request is out sends nothing more.
    WebPress offerPress_;
};
