#pragma once

#include "engine/Layer.h"

#include <memory>
#include <vector>

namespace engine {

class MenuItem;
struct Touch;

// Makes its MenuItem children tappable: a touch that begins on an enabled,
// visible item is claimed and swallowed; the item under the finger is
// selected while held, and the one under the finger when it lifts is
// activated. A menu is as large as the window and, like the platform's,
// starts with its origin at the window's centre (place it at (0, 0) to lay
// items out in window coordinates).
class Menu : public Layer {
public:
    static std::shared_ptr<Menu> create(const std::vector<std::shared_ptr<MenuItem>>& items = {});

    std::string_view typeName() const override { return "Menu"; }

    // A disabled menu claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    void listen();
    // The topmost enabled, visible item child under `worldPoint`.
    std::shared_ptr<MenuItem> itemAt(Vec2 worldPoint) const;
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);
    void select(const std::shared_ptr<MenuItem>& item);

    bool enabled_ = true;
    std::weak_ptr<MenuItem> selected_;
};

}  // namespace engine
