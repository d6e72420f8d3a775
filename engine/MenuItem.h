#pragma once

#include "engine/Node.h"

#include <functional>
#include <memory>

namespace engine {

// Something a Menu makes tappable: it is selected while a finger holds it
// and activated when the finger lifts on it. Only a menu touches it.
class MenuItem : public Node {
public:
    using Callback = std::function<void(const std::shared_ptr<Node>& sender)>;

    static std::shared_ptr<MenuItem> create(Callback callback = {});

    MenuItem();
    std::string_view typeName() const override { return "MenuItem"; }

    // One callback; a new one replaces the old.
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Calls the callback with the item held as its sender, when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    // A disabled item is never selected nor activated.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
