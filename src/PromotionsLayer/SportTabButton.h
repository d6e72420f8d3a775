#pragma once

#include "engine/Layer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
struct Touch;
}  // namespace engine

// One tab of the activity hub (`createItem`): the normal image and, above
// it and hidden, the pressed image, each with the tab's label centred on
// it. The normal image is the tab's touch target.
class SportTabButton : public engine::Layer {
public:
    static constexpr std::string_view kNormalFrame = "common_buttondown00.png";
    static constexpr std::string_view kPressedFrame = "common_buttondown01.png";

    static std::shared_ptr<SportTabButton> create(int code, std::string_view label);

    std::string_view typeName() const override { return "SportTabButton"; }

    // What the hub does with the tab's touches. The tab listens without
    // swallowing, so the list below it still scrolls with the same touch.
    struct Hooks {
        std::function<void()> touchBegan;                 // any touch that begins
        std::function<void(SportTabButton&)> touchEnded;  // a touch this tab claimed
    };

    // True shows the pressed image and hides the normal one; false the reverse.
    void onpress(bool pressed);
    bool isPressed() const;
    // Starts listening. A touch is claimed when it begins inside the normal
    // image's rectangle, pressed or not, whatever clips the list.
    static void listen(const std::shared_ptr<SportTabButton>& tab, Hooks hooks);

    int idx = 0;                              // the activity code
    std::size_t selIndex = 0;                 // the row
    std::shared_ptr<engine::Sprite> node;     // the normal image
    std::shared_ptr<engine::Sprite> pressed;  // the pressed image
    std::shared_ptr<engine::Node> badge;      // the red dot handed to the host, if any

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    Hooks hooks_;
};
