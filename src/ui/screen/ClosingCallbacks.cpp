#include "src/ui/screen/ClosingCallbacks.h"

#include "engine/Node.h"

#include <utility>

void ClosingCallbacks::add(std::function<void()> callback)
{
    if (callback) callbacks_.push_back(std::move(callback));
}

void ClosingCallbacks::notify() const
{
    const auto callbacks = callbacks_;
    for (const auto& callback : callbacks) callback();
}

void ClosingCallbacks::closeAfterNotifying(engine::Node& layer) const
{
    const auto protector = layer.shared_from_this();
    notify();
    // A callback may have closed the layer's screen, and the layer with it.
    if (!layer.isCleanedUp()) layer.removeFromParent();
}
