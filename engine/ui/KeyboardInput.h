#pragma once

#include <string>

namespace engine::ui {

// A widget the player types into (text fields, edit boxes). The platform's
// keyboard, or the simulator's `type`, hands it the whole new text; the
// widget applies its own rules (maximum length) and tells its listeners as
// a real keyboard session would (editing began, text changed, editing done).
class KeyboardInput {
public:
    virtual ~KeyboardInput() = default;
    virtual void typeText(const std::string& text) = 0;
};

}  // namespace engine::ui
