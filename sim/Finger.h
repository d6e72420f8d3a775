#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>

namespace engine {
class Node;
}

// Touches the screen as a player's finger would, through the engine's touch
// dispatch, so that swallowing and modal layers act as on a phone.
class Finger {
public:
    // `nextFrame` lets the session's time pass between the moves of a drag.
    explicit Finger(std::function<void()> nextFrame) : nextFrame_(std::move(nextFrame)) {}

    // Down and up at the centre of the node's box.
    void tap(const engine::Node& node);
    // Down and up at a point of the window.
    void tapAt(engine::Vec2 point);
    // Down at the centre, moves over a few frames by (dx, dy), up there.
    void drag(const engine::Node& node, double dx, double dy);

    static engine::Vec2 centreOf(const engine::Node& node);

private:
    std::function<void()> nextFrame_;
};
