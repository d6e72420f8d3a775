#pragma once

#include "engine/Layer.h"

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

// A button look of two images, lower-left corners on its origin, the pressed
// one over the normal one and exactly one of them shown; as large as the
// normal image. It takes no touch itself: its owner hit-tests and presses it.
class TwoLookButton : public engine::Layer {
public:
    static std::shared_ptr<TwoLookButton> create(std::shared_ptr<engine::Sprite> normal,
                                                 std::shared_ptr<engine::Sprite> pressed);
    // The same from two frames of a loaded sheet.
    static std::shared_ptr<TwoLookButton> fromFrames(std::string_view normalFrame, std::string_view pressedFrame);

    std::string_view typeName() const override { return "TwoLookButton"; }

    // True shows the pressed image and hides the normal one; false the reverse.
    void onpress(bool pressed);
    bool isPressed() const;

private:
    std::shared_ptr<engine::Sprite> normal_;
    std::shared_ptr<engine::Sprite> pressed_;
};
