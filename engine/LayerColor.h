#pragma once

#include "engine/Layer.h"

namespace engine {

// A layer filled with one colour; its alpha is the layer's opacity.
class LayerColor : public Layer {
public:
    static std::shared_ptr<LayerColor> create(Color4B color);
    static std::shared_ptr<LayerColor> create(Color4B color, double width, double height);
    explicit LayerColor(Color4B color);
    std::string_view typeName() const override { return "LayerColor"; }
};

}  // namespace engine
