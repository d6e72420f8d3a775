#include "sim/NodeFinder.h"

#include "engine/Node.h"

namespace NodeFinder {
namespace {

bool matches(const engine::Node& node, std::string_view nameOrType)
{
    return node.getName() == nameOrType || node.typeName() == nameOrType;
}

}  // namespace

std::shared_ptr<engine::Node> find(const std::shared_ptr<engine::Node>& root, std::string_view nameOrType)
{
    if (!root || !root->isVisible() || !root->isRunning()) return nullptr;
    // Topmost first, as touches go: children in front of the node, the node,
    // then the children behind it.
    const auto children = root->childrenInDrawOrder();
    auto it = children.rbegin();
    for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it) {
        if (auto found = find(*it, nameOrType)) return found;
    }
    if (matches(*root, nameOrType)) return root;
    for (; it != children.rend(); ++it) {
        if (auto found = find(*it, nameOrType)) return found;
    }
    return nullptr;
}

}  // namespace NodeFinder
