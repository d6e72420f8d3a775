#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string_view>

namespace engine {
class Node;
struct Touch;
}  // namespace engine

// The banner of a one-banner panel of the activity hub: a stretchable image
// of the promotions' sheet, right of the hub's tab list.
namespace ActivityBanner {

inline constexpr engine::Vec2 kPosition{700, 320};

std::shared_ptr<engine::Node> make(std::string_view frame);
// Whether a touch lands on the banner of a panel that shows.
bool touches(const engine::Node& panel, const engine::Node& banner, const engine::Touch& touch);

}  // namespace ActivityBanner
