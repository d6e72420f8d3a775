/*
 * Gives an item its single callback and runs it on activation.
 */
#include "engine/MenuItem.h"

namespace engine {

std::shared_ptr<MenuItem> MenuItem::create(Callback callback)
{
    auto item = std::make_shared<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem() { setAnchorPoint({0.5, 0.5}); }

void MenuItem::activate()
{
    if (!enabled_ || !callback_) return;
    // Holds the item through the call, which may drop the last other reference to it.
    const auto self = shared_from_this();
    auto callback = callback_;  // the callback may replace itself
    callback(self);
}

}  // namespace engine
