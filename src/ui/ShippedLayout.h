#pragma once

#include "engine/Node.h"
#include "engine/UiLoader.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Layouts a screen ships with. One that does not load, or lacks a child the
// screen uses, is a fault of the shipped files, not of outside input: these
// throw (the error boundary reports it), so a screen is never attached
// half-built.

inline std::shared_ptr<engine::Node> shippedLayout(std::string_view file)
{
    auto root = engine::UiLoader::createNode(file);
    if (!root) throw std::runtime_error("layout " + std::string(file) + " did not load");
    return root;
}

// The descendant `name` of `root`, of the type the screen uses it as.
template <class T = engine::Node>
std::shared_ptr<T> layoutChild(const engine::Node& root, std::string_view name)
{
    auto child = root.findChildByName<T>(name);
    if (!child) {
        throw std::runtime_error("layout \"" + root.getName() + "\" has no " + std::string(name) +
                                 " of the type the screen needs");
    }
    return child;
}
