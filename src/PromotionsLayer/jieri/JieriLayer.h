#pragma once

#include "src/ui/BaseLayer.h"

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
}

// The festival gift panel: a one-time gift claimed from the login server
// while a festival runs. By the festival's state it shows a stay-tuned
// page, the claim page or the next festival's preview, each with an intro
// page. No screen creates it: the activity hub gives its activity a tab
// without a panel.
class JieriLayer : public BaseLayer {
public:
    struct CMD {
        static constexpr int LOGIN_FESTIVAL_PRIZE_CHECK = 832;
        static constexpr int LOGIN_FESTIVAL_PRIZE_GET = 833;
    };
    // The festival's states.
    static constexpr int kNotYetOpen = 2;
    static constexpr int kOpen = 1;
    static constexpr int kOver = 0;

    static std::shared_ptr<JieriLayer> create(int state);

    explicit JieriLayer(int state) : isorlingqu(state) {}
    std::string_view typeName() const override { return "JieriLayer"; }
    ScreenReplies replies() override;
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override;

    // Hides the page and shows the intro page, made on the first press.
    void showIntro();
    void hideIntro();
    // Sends one claim; the button stays enabled.
    void claim();

    const int isorlingqu;
    std::shared_ptr<engine::ui::Button> lingqubutton;  // the open state only
    std::shared_ptr<engine::Node> yilingquimage;       // the open state only

private:
    void recvCheck(const FieldTable& reply);
    void recvClaim(const FieldTable& reply);
    void showClaimed();
    bool hasClaimPlace(std::string_view reply) const;
    void addClaimPlace(engine::Node& page);

    std::shared_ptr<engine::Sprite> background_;
    std::shared_ptr<engine::Sprite> intro_;
    // Their places in the commands' orders; every reply counts, whoever asked.
    RequestsOut<std::monostate> checks_{CMD::LOGIN_FESTIVAL_PRIZE_CHECK};
    RequestsOut<std::monostate> claims_{CMD::LOGIN_FESTIVAL_PRIZE_GET};
};
