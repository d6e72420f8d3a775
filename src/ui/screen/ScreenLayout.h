#pragma once

#include "engine/Node.h"

#include <memory>
#include <string>
#include <string_view>

// A screen's layout file and the widgets the screen takes from it, found by
// name anywhere below the root. What is missing is logged in one line: the
// loader names a file that does not load, and a missing widget is named
// with the screen and the file; the screen then goes on without it
// (an optional widget) or, when a widget it cannot do without is missing,
// sees `complete()` false and closes itself instead of showing half a
// screen.
class ScreenLayout {
public:
    ScreenLayout(std::string_view screen, std::string_view file);
    // A layout already loaded from `file`, as another screen's page holds it.
    ScreenLayout(std::string_view screen, std::string_view file, std::shared_ptr<engine::Node> root);

    bool loaded() const { return root_ != nullptr; }
    // Loaded, and every required widget found.
    bool complete() const { return loaded() && !missingRequired_; }
    const std::shared_ptr<engine::Node>& root() const { return root_; }

    template <class T = engine::Node>
    std::shared_ptr<T> required(std::string_view name)
    {
        auto found = find<T>(name);
        if (!found) missingRequired_ = true;
        return found;
    }

    template <class T = engine::Node>
    std::shared_ptr<T> optional(std::string_view name)
    {
        return find<T>(name);
    }

private:
    template <class T>
    std::shared_ptr<T> find(std::string_view name)
    {
        if (!root_) return nullptr;
        auto found = root_->getName() == name ? root_ : root_->findChildByName(name);
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed) logMissing(name, found != nullptr);
        return typed;
    }
    void logMissing(std::string_view name, bool ofOtherType) const;

    std::string screen_;
    std::string file_;
    std::shared_ptr<engine::Node> root_;
    bool missingRequired_ = false;
};
