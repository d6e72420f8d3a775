/*
 * Adds a listener that claims every touch and decides on release whether it ended outside the
 * layer.
 */
#include "src/ui/nodes/TouchShield.h"

#include "engine/Node.h"
#include "engine/TouchListener.h"

void ShieldLayer(const std::shared_ptr<engine::Node>& layer, std::function<void()> onOutside)
{
    if (!layer) return;
    auto listener = engine::TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [](const engine::Touch&) { return true; };
    // Held weakly because the layer holds the listener: a strong capture would make a cycle and
    // keep the layer alive.
    listener->onTouchEnded = [weak = std::weak_ptr<engine::Node>(layer), onOutside](const engine::Touch& touch) {
        const auto shielded = weak.lock();
        if (!shielded) return;
        const engine::Rect own{{0, 0}, shielded->getContentSize()};
        // For a 200 by 100 layer, a release at local (200, 100) is inside and does nothing; (201,
        // 50) is outside.
        if (own.containsPoint(shielded->convertToNodeSpace(touch.location))) return;
        if (onOutside) {
            onOutside();
        } else {
            shielded->removeFromParent();
        }
    };
    layer->addTouchListener(std::move(listener));
}

void Shield(const std::shared_ptr<engine::Node>& layer, std::function<void()> onOutside)
{
    ShieldLayer(layer, std::move(onOutside));
}
