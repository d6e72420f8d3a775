#pragma once

#include "engine/Geometry.h"

#include <memory>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Which point of the badge a red dot's placement names.
enum class RedDotPoint {
    CENTRE,     // the badge's centre
    TOP_RIGHT,  // the badge's own top-right corner
};

// Where a red dot sits on its host: `point` of the badge is put `offset`
// from the host's top-right corner (up and right positive).
struct RedDotPlace {
    engine::Vec2 offset{0, 0};
    RedDotPoint point = RedDotPoint::CENTRE;
    int zOrder = 1;
};

// The one red-dot builder: the badge sprite, placed on and added to `host`.
// It is shown; the caller sets it as the host's flag says.
std::shared_ptr<engine::Sprite> addRedDot(engine::Node& host, const RedDotPlace& place = {});
