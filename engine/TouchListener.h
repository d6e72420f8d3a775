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

    // A listener that hands each phase to `target`'s own handlers while the
    // target lives, holding it for the length of the call.
    template <class T>
    static std::shared_ptr<TouchListener> forwardingTo(const std::shared_ptr<T>& target, bool (T::*began)(const Touch&),
                                                       void (T::*moved)(const Touch&), void (T::*ended)(const Touch&),
                                                       void (T::*cancelled)(const Touch&))
    {
        const std::weak_ptr<T> weak = target;
        auto listener = create();
        listener->onTouchBegan = [weak, began](const Touch& touch) {
            auto self = weak.lock();
            return self && ((*self).*began)(touch);
        };
        auto forward = [weak](void (T::*phase)(const Touch&)) {
            return [weak, phase](const Touch& touch) {
                if (auto self = weak.lock()) ((*self).*phase)(touch);
            };
        };
        listener->onTouchMoved = forward(moved);
        listener->onTouchEnded = forward(ended);
        listener->onTouchCancelled = forward(cancelled);
        return listener;
    }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    bool swallowTouches = false;
    bool enabled = true;
};

}  // namespace engine
