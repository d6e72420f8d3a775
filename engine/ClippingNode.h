#pragma once

#include "engine/Node.h"

#include <memory>

namespace engine {

// Shows its children only where its stencil is drawn (or, inverted, only
// where it is not). The stencil is not a child: it is laid out in the
// clipping node's space and never drawn itself. Pixels of the stencil whose
// alpha is not above the threshold do not count; 1 means the stencil's whole
// rectangle counts. Kept as state: nothing here draws pixels.
class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create(std::shared_ptr<Node> stencil = nullptr);

    std::string_view typeName() const override { return "ClippingNode"; }

    void setStencil(std::shared_ptr<Node> stencil) { stencil_ = std::move(stencil); }
    const std::shared_ptr<Node>& getStencil() const { return stencil_; }
    // From 0 to 1.
    void setAlphaThreshold(double threshold);
    double getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

private:
    std::shared_ptr<Node> stencil_;
    double alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
