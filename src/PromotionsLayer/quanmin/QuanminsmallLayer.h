#pragma once

#include "src/ui/BaseLayer.h"

#include <memory>
#include <string_view>

namespace engine {
struct Touch;
}

// The lucky-bag panel of the activity hub: one banner; a touch that begins
// on it asks the login server to join the lucky bag. The touch goes on to
// whatever lies below; nothing on screen changes.
class QuanminsmallLayer : public BaseLayer {
public:
    struct CMD {
        static constexpr int USERINFO_QMFD_JOINGAME = 806;
    };
    static constexpr std::string_view kBannerFrame = "activity_page00.png";

    static std::shared_ptr<QuanminsmallLayer> create();

    std::string_view typeName() const override { return "QuanminsmallLayer"; }
    // The join's reply reaches the open screens; none acts on it.
    ScreenReplies replies() override;
    void init() override;

private:
    // Never claims the touch.
    bool onBannerTouchBegan(const engine::Touch& touch);

    std::shared_ptr<engine::Node> banner_;
    // Its place in the command's order, so that no other reply is taken for it.
    RequestsOut<std::monostate> joins_{CMD::USERINFO_QMFD_JOINGAME};
};
