#pragma once

#include "engine/Node.h"

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace ranklist::earlier {

// A button look of two frames at its origin, the pressed one over the
// normal one; the node is the normal frame's size. It takes no touch
// itself: its owner hit-tests a rectangle and presses it.
class TwoFrameButton : public engine::Node {
public:
    static std::shared_ptr<TwoFrameButton> create(std::string_view normalFrame, std::string_view pressedFrame);

    std::string_view typeName() const override { return "TwoFrameButton"; }
    // True shows the pressed frame and hides the normal one; false the reverse.
    void onpress(bool pressed);
    bool isPressed() const;

private:
    std::shared_ptr<engine::Sprite> normal_;
    std::shared_ptr<engine::Sprite> pressed_;
};

}  // namespace ranklist::earlier
