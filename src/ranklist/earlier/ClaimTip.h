#pragma once

#include "engine/Geometry.h"

#include <memory>

namespace engine {
class Node;
}

namespace ranklist::earlier {

// The window that follows a reward claim on yesterday's page `page`: the
// list's picture, the player's place on it and the amount claimed (in ten
// thousands). It takes every touch while shown; its close and OK buttons
// remove it.
std::shared_ptr<engine::Node> createClaimTip(int page, long long place, long long amount, engine::Vec2 centre);

}  // namespace ranklist::earlier
