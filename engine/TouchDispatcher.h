#pragma once

#include "engine/Geometry.h"
#include "engine/TouchListener.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Delivers touches to the listeners of the running scene, topmost first in
// scene-graph order. A node that is not running, or is hidden itself or
// through an ancestor, receives no touch.
class TouchDispatcher {
public:
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);

    // Began and ended at one point.
    void tap(Vec2 location);

private:
    struct Claim {
        std::weak_ptr<Node> node;
        std::weak_ptr<TouchListener> listener;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<Claim> claims;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void finish(int id, Vec2 location, Phase phase);

    std::map<int, ActiveTouch> active_;
};

}  // namespace engine
