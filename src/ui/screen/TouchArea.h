#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/TouchListener.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// The one way to say "this area takes touches and calls these methods":
// the area is a node's box, rectangles of a node's space, or what the began
// action says; each action is a method of the owner or a callable taking the
// owner first (and the touch when it wants it), run while the owner lives,
// holding it. The listener is added to a node, and goes with it at cleanup.
//
//   TouchArea(self<BackpackMenu>()).began(&BackpackMenu::touchesTab).ended(&BackpackMenu::endOnTab)
//       .swallowing().addTo(*this);
//   TouchArea(self<ScrollBarzidi>())
//       .drag(&ScrollBarzidi::touchBegan, &ScrollBarzidi::touchMoved, &ScrollBarzidi::touchEnded).addTo(*this);
//   TouchArea(self<RankListMenu>()).overRects(self<RankListMenu>(), rects).chosen(&RankListMenu::switchTo)
//       .addTo(*this);
template <class Owner>
class TouchArea {
public:
    explicit TouchArea(const std::shared_ptr<Owner>& owner) : owner_(owner) {}

    // Touches that begin on `node`'s box, in the world.
    TouchArea& over(const std::shared_ptr<engine::Node>& node)
    {
        area_ = [weak = std::weak_ptr<engine::Node>(node)](const engine::Touch& touch) {
            const auto shown = weak.lock();
            return shown && shown->getWorldBoundingBox().containsPoint(touch.location);
        };
        return *this;
    }

    // Touches that begin inside one of `rects`, in `space`'s own
    // coordinates; they are swallowed. `chosen` hears the number (from 1)
    // of the rectangle a touch ends in.
    TouchArea& overRects(const std::shared_ptr<engine::Node>& space, std::vector<engine::Rect> rects)
    {
        rects_ = RectArea{space, std::move(rects)};
        area_ = [rects = *rects_](const engine::Touch& touch) { return rects.numberAt(touch).has_value(); };
        swallow_ = true;
        return *this;
    }

    // Runs as a touch begins in the area; an action that answers a bool
    // takes the touch only when it says true.
    template <class Action>
    TouchArea& began(Action action)
    {
        began_ = [weak = owner_, action = std::move(action)](const engine::Touch& touch) mutable {
            const auto protector = weak.lock();
            if (!protector) return false;
            using Result = decltype(call(action, *protector, touch));
            if constexpr (std::is_same_v<Result, bool>) {
                return call(action, *protector, touch);
            } else {
                call(action, *protector, touch);
                return true;
            }
        };
        return *this;
    }
    template <class Action>
    TouchArea& moved(Action action)
    {
        return setPhase(moved_, std::move(action));
    }
    template <class Action>
    TouchArea& ended(Action action)
    {
        return setPhase(ended_, std::move(action));
    }
    template <class Action>
    TouchArea& cancelled(Action action)
    {
        return setPhase(cancelled_, std::move(action));
    }
    // A drag the owner follows: began, moved, and ended, which a cancelled
    // touch ends too; swallowed.
    template <class Began, class Moved, class Ended>
    TouchArea& drag(Began onBegan, Moved onMoved, Ended onEnded)
    {
        began(std::move(onBegan)).moved(std::move(onMoved)).cancelled(onEnded);
        return ended(std::move(onEnded)).swallowing();
    }
    // With overRects: the action takes the rectangle's number.
    template <class Action>
    TouchArea& chosen(Action action)
    {
        ended_ = [weak = owner_, rects = rects_.value_or(RectArea{}),
                  action = std::move(action)](const engine::Touch& touch) mutable {
            const auto protector = weak.lock();
            if (!protector) return;
            if (const auto number = rects.numberAt(touch)) std::invoke(action, *protector, *number);
        };
        return *this;
    }

    TouchArea& swallowing(bool swallow = true)
    {
        swallow_ = swallow;
        return *this;
    }

    // The area is built to be used once: its phases move into the listener.
    std::shared_ptr<engine::TouchListener> listener()
    {
        auto made = engine::TouchListener::create();
        made->swallowTouches = swallow_;
        // An owner gone takes no touch, whatever the area; a began action
        // already answers false then, so without an area it stands alone.
        if (area_) {
            made->onTouchBegan = [weak = owner_, area = std::move(area_),
                                  began = std::move(began_)](const engine::Touch& touch) {
                if (weak.expired() || !area(touch)) return false;
                return began ? began(touch) : true;
            };
        } else if (began_) {
            made->onTouchBegan = std::move(began_);
        } else {
            made->onTouchBegan = [weak = owner_](const engine::Touch&) { return !weak.expired(); };
        }
        made->onTouchMoved = std::move(moved_);
        made->onTouchEnded = std::move(ended_);
        made->onTouchCancelled = std::move(cancelled_);
        return made;
    }
    void addTo(engine::Node& node) { node.addTouchListener(listener()); }

private:
    struct RectArea {
        std::weak_ptr<engine::Node> space;
        std::vector<engine::Rect> rects;

        std::optional<int> numberAt(const engine::Touch& touch) const
        {
            const auto node = space.lock();
            if (!node) return std::nullopt;
            const auto point = node->convertToNodeSpace(touch.location);
            for (std::size_t i = 0; i < rects.size(); ++i) {
                if (rects[i].containsPoint(point)) return static_cast<int>(i) + 1;
            }
            return std::nullopt;
        }
    };

    // The action with the touch when it takes one, else with the owner alone.
    template <class Action>
    static decltype(auto) call(Action& action, Owner& owner, const engine::Touch& touch)
    {
        if constexpr (std::is_invocable_v<Action&, Owner&, const engine::Touch&>) {
            return std::invoke(action, owner, touch);
        } else {
            return std::invoke(action, owner);
        }
    }

    template <class Action>
    TouchArea& setPhase(std::function<void(const engine::Touch&)>& phase, Action action)
    {
        phase = [weak = owner_, action = std::move(action)](const engine::Touch& touch) mutable {
            if (const auto protector = weak.lock()) call(action, *protector, touch);
        };
        return *this;
    }

    std::weak_ptr<Owner> owner_;
    std::function<bool(const engine::Touch&)> area_;
    std::optional<RectArea> rects_;
    std::function<bool(const engine::Touch&)> began_;
    std::function<void(const engine::Touch&)> moved_;
    std::function<void(const engine::Touch&)> ended_;
    std::function<void(const engine::Touch&)> cancelled_;
    bool swallow_ = false;
};
