#pragma once

#include <functional>
#include <memory>

namespace engine {
class Node;
}

// Makes the layer take and swallow every touch. A touch that ends outside
// the layer's own rectangle, (0, 0) to its size in its own coordinates (the
// border counts as inside), calls `onOutside`, or without one removes the
// layer from its parent: a tap beside a panel closes it.
void ShieldLayer(const std::shared_ptr<engine::Node>& layer, std::function<void()> onOutside = {});
// The same as ShieldLayer.
void Shield(const std::shared_ptr<engine::Node>& layer, std::function<void()> onOutside = {});
