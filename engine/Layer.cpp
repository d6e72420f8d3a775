/*
 * Builds a node sized at construction to the director's window; its position ignores the centred
 * anchor.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer()
{
    setAnchorPoint({0.5, 0.5});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::get().getWinSize());
}

}  // namespace engine
