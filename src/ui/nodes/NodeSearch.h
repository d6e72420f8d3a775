#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Node;
}

// The first node with that tag, or that name, in a depth-first walk from
// `root`: the root itself, then each child's subtree in child order.
// nullptr for a null root or no match.
std::shared_ptr<engine::Node> seekNodeByTag(const std::shared_ptr<engine::Node>& root, int tag);
std::shared_ptr<engine::Node> seekNodeByName(const std::shared_ptr<engine::Node>& root, std::string_view name);
