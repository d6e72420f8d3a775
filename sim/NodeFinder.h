#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Node;
}

// How a scenario names a node: the first visible, running node, depth first
// from `root` and topmost first (the order touches take), whose name is
// `nameOrType` or whose type (its class name) is.
namespace NodeFinder {

std::shared_ptr<engine::Node> find(const std::shared_ptr<engine::Node>& root, std::string_view nameOrType);

}  // namespace NodeFinder
