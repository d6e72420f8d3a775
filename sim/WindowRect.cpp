/*
 * Computes window rectangles, and the area a node's ancestors leave visible by intersecting their
 * boxes on the way up to the root.
 */
#include "sim/WindowRect.h"

#include "engine/Node.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace WindowRect {

engine::Rect of(const engine::Node& node) { return node.getWorldBoundingBox(); }

bool clipsChildren(const engine::Node& node)
{
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
    return widget && widget->clipsChildren();
}

std::optional<engine::Rect> clipOf(const engine::Node& node)
{
    std::optional<engine::Rect> clip;
    // Starts at the parent: a clipping node's own box does not limit the node itself.
    for (auto parent = node.getParent(); parent; parent = parent->getParent()) {
        if (!clipsChildren(*parent)) continue;
        const auto box = of(*parent);
        clip = clip ? intersection(*clip, box) : box;
    }
    return clip;
}

engine::Rect intersection(const engine::Rect& a, const engine::Rect& b)
{
    const double left = std::max(a.minX(), b.minX());
    const double bottom = std::max(a.minY(), b.minY());
    const double right = std::min(a.maxX(), b.maxX());
    const double top = std::min(a.maxY(), b.maxY());
    // Clamped so that sizes never go negative: spans 0 to 10 and 15 to 20 give 10 - 15 = -5, hence
    // width 0.
    return {{left, bottom}, {std::max(0.0, right - left), std::max(0.0, top - bottom)}};
}

}  // namespace WindowRect
