#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Node;
}

namespace ranklist::earlier {

// Buttons that are rectangles of `owner`'s own space: a touch that begins
// inside one of them is claimed and swallowed, any other passes on; when a
// claimed touch ends inside a rectangle, `chosen` gets its number (from 1).
// A touch that ends outside every rectangle chooses nothing.
void listenToRects(const std::shared_ptr<engine::Node>& owner, std::vector<engine::Rect> rects,
                   std::function<void(int number)> chosen);

}  // namespace ranklist::earlier
