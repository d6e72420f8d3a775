/*
 * Creates a clipping node with its stencil, which may be null, and limits the alpha threshold to
 * 0..1.
 */
#include "engine/ClippingNode.h"

#include <algorithm>

namespace engine {

std::shared_ptr<ClippingNode> ClippingNode::create(std::shared_ptr<Node> stencil)
{
    auto node = std::make_shared<ClippingNode>();
    node->setStencil(std::move(stencil));
    return node;
}

void ClippingNode::setAlphaThreshold(double threshold) { alphaThreshold_ = std::clamp(threshold, 0.0, 1.0); }

}  // namespace engine
