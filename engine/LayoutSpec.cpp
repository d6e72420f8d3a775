/*
 * Makes a new node tree from a stored spec at each build(), loading the spec's sheets before the
 * first maker runs.
 */
#include "engine/LayoutSpec.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"

namespace engine {
namespace {

std::shared_ptr<Node> buildNode(const LayoutSpec::NodeSpec& spec, const std::string& source)
{
    auto node = spec.make();
    if (!node) {
        logLine("layout " + source + ": type '" + spec.type + "' made no node");
        return nullptr;
    }
    // Comes before the node is returned to its parent's loop, which asks the node itself for its
    // z-order.
    spec.common.applyTo(*node);
    for (const auto& childSpec : spec.children) {
        auto child = buildNode(childSpec, source);
        // The failure was logged where the maker gave no node; from there each level returns null,
        // and so does build().
        if (!child) return nullptr;
        // Kept in a variable because `child` may be empty by the time the other argument of
        // addChild() is evaluated.
        const int zOrder = child->getLocalZOrder();
        node->addChild(std::move(child), zOrder);
    }
    return node;
}

}  // namespace

LayoutSpec::LayoutSpec(std::string source, std::vector<std::string> sheets, NodeSpec root)
    : source_(std::move(source)), sheets_(std::move(sheets)), root_(std::move(root))
{
}

std::shared_ptr<Node> LayoutSpec::build() const
{
    // A sheet that cannot be loaded is logged by the cache; its images then
    // show as missing.
    auto& frames = Director::get().spriteFrames();
    for (const auto& sheet : sheets_) frames.addSpriteFramesWithFile(sheet);
    return buildNode(root_, source_);
}

}  // namespace engine
