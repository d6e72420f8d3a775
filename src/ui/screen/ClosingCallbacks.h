#pragma once

#include <functional>
#include <vector>

namespace engine {
class Node;
}

// What a toast or popup calls as it closes: the callbacks in the order they
// were registered, then the layer leaves its parent.
class ClosingCallbacks {
public:
    // An empty function is ignored.
    void add(std::function<void()> callback);
    // A callback may register another or close the layer's screen.
    void notify() const;
    // The callbacks, then `layer` removed from its parent unless a callback
    // closed it already; `layer` is held for the length of it.
    void closeAfterNotifying(engine::Node& layer) const;

private:
    std::vector<std::function<void()>> callbacks_;
};
