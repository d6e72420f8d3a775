/*
 * Sends taps and drags to the engine's touch dispatcher, using one finger id from touch down to
 * touch up.
 */
#include "sim/Finger.h"

#include "engine/Director.h"
#include "engine/Node.h"

namespace {

constexpr int kFingerId = 1;
constexpr int kDragMoves = 10;

}  // namespace

engine::Vec2 Finger::centreOf(const engine::Node& node)
{
    auto box = node.getWorldBoundingBox();
    return {box.midX(), box.midY()};
}

void Finger::tap(const engine::Node& node) { tapAt(centreOf(node)); }

void Finger::tapAt(engine::Vec2 point)
{
    auto& touches = engine::Director::get().touchDispatcher();
    touches.touchBegan(kFingerId, point);
    touches.touchEnded(kFingerId, point);
}

void Finger::drag(const engine::Node& node, double dx, double dy)
{
    const auto start = centreOf(node);
    const engine::Vec2 offset{dx, dy};
    auto& touches = engine::Director::get().touchDispatcher();
    touches.touchBegan(kFingerId, start);
    for (int move = 1; move <= kDragMoves; ++move) {
        // A frame passes before each move, so the drag spans ten frames.
        nextFrame_();
        // Measured from the start, so steps add no rounding drift: with dx 50, move 3 is at 15 and
        // move 10 at the full offset.
        touches.touchMoved(kFingerId, start + offset * (static_cast<double>(move) / kDragMoves));
    }
    touches.touchEnded(kFingerId, start + offset);
}
