/*
 * Both lookups share one recursive search and differ only in the test they pass to it.
 */
#include "src/ui/nodes/NodeSearch.h"

#include "engine/Node.h"

#include <functional>

namespace {

std::shared_ptr<engine::Node> seekNode(const std::shared_ptr<engine::Node>& node,
                                       const std::function<bool(const engine::Node&)>& matches)
{
    if (!node) return nullptr;
    if (matches(*node)) return node;
    for (const auto& child : node->getChildren()) {
        // The first hit returns through every level at once, so a match deep under the first child
        // wins over the second child itself.
        if (auto found = seekNode(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::Node> seekNodeByTag(const std::shared_ptr<engine::Node>& root, int tag)
{
    return seekNode(root, [tag](const engine::Node& node) { return node.getTag() == tag; });
}

std::shared_ptr<engine::Node> seekNodeByName(const std::shared_ptr<engine::Node>& root, std::string_view name)
{
    // The captured view is read only while the search runs, so the caller's characters need to
    // outlive just this call.
    return seekNode(root, [name](const engine::Node& node) { return node.getName() == name; });
}
