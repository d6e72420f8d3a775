/*
 * Splits a four-part colour into node colour and opacity. The sized variant starts as a
 * window-sized layer, then has its size replaced.
 */
#include "engine/LayerColor.h"

namespace engine {

std::shared_ptr<LayerColor> LayerColor::create(Color4B color) { return std::make_shared<LayerColor>(color); }

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, double width, double height)
{
    auto layer = std::make_shared<LayerColor>(color);
    layer->setContentSize({width, height});
    return layer;
}

LayerColor::LayerColor(Color4B color)
{
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

}  // namespace engine
