#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;       // world space
    Vec2 startLocation;  // where the touch began
    Vec2 previousLocation;
};

// A one-by-one touch listener, attached to a node. A listener whose `began`
// returns true claims the touch and receives its moved, ended and cancelled
// events; with `swallow` set, no listener after it sees the touch.
class TouchListener {
public:
    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    bool swallowTouches = false;
    bool enabled = true;
};

}  // namespace engine
