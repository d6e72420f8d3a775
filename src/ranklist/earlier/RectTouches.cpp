/*
 * Turns touches on an owner node into numbers of rectangles, converting the touch to the owner's
 * space both when it begins and when it ends. The callbacks hold the owner weakly, so a listener
 * does not keep its node alive.
 */
#include "src/ranklist/earlier/RectTouches.h"

#include "engine/Node.h"
#include "engine/TouchListener.h"

#include <optional>

namespace ranklist::earlier {
namespace {

std::optional<int> rectAt(const std::vector<engine::Rect>& rects, engine::Vec2 point)
{
    // Where rectangles overlap, the earliest in the vector wins.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].containsPoint(point)) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

}  // namespace

void listenToRects(const std::shared_ptr<engine::Node>& owner, std::vector<engine::Rect> rects,
                   std::function<void(int number)> chosen)
{
    const std::weak_ptr<engine::Node> weak = owner;
    auto listener = engine::TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [weak, rects](const engine::Touch& touch) {
        const auto node = weak.lock();
        return node && rectAt(rects, node->convertToNodeSpace(touch.location)).has_value();
    };
    listener->onTouchEnded = [weak, rects, chosen = std::move(chosen)](const engine::Touch& touch) {
        // Held until `chosen` returns, since the callback may remove the owner from the screen.
        const auto protector = weak.lock();
        if (!protector) return;
        // Only the end point counts: a touch begun in rectangle 1 and lifted in 2 chooses 2.
        if (const auto number = rectAt(rects, protector->convertToNodeSpace(touch.location))) chosen(*number);
    };
    owner->addTouchListener(std::move(listener));
}

}  // namespace ranklist::earlier
