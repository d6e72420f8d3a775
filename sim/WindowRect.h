#pragma once

#include "engine/Geometry.h"

#include <optional>

namespace engine {
class Node;
}

// Where a node lies in window coordinates (x to the right, y up, from the
// window's lower-left corner, as the engine and `tap-at` have them), by the
// engine's own conversion. The tree's `--bounds`, the snapshots and tests of
// a layout's bounds share it.
namespace WindowRect {

// The node's rectangle (axis-aligned).
engine::Rect of(const engine::Node& node);

// True when the node shows its children only inside its own rectangle (a
// scroll or table view, a clipping panel).
bool clipsChildren(const engine::Node& node);

// The part of the window the node's clipping ancestors leave it; std::nullopt
// when none clips it.
std::optional<engine::Rect> clipOf(const engine::Node& node);

// The overlap of two rectangles; empty (zero size) when they do not meet.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b);

}  // namespace WindowRect
