#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <utility>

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
    // target lives, holding it for the length of the call. The handlers are
    // template arguments so that each forwarder holds only the weak target
    // and fits in std::function's own storage: no allocation per phase.
    template <auto Began, auto Moved, auto Ended, auto Cancelled, class T>
    static std::shared_ptr<TouchListener> forwardingTo(const std::shared_ptr<T>& target)
    {
        std::weak_ptr<T> weak = target;
        auto listener = create();
        listener->onTouchBegan = [weak](const Touch& touch) {
            auto self = weak.lock();
            return self && ((*self).*Began)(touch);
        };
        listener->onTouchMoved = forwarder<Moved>(weak);
        listener->onTouchEnded = forwarder<Ended>(weak);
        listener->onTouchCancelled = forwarder<Cancelled>(std::move(weak));
        return listener;
    }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    bool swallowTouches = false;
    bool enabled = true;

private:
    template <auto Phase, class T>
    static auto forwarder(std::weak_ptr<T> weak)
    {
        return [weak = std::move(weak)](const Touch& touch) {
            if (auto self = weak.lock()) ((*self).*Phase)(touch);
        };
    }
};

}  // namespace engine
