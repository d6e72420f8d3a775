/*
 * Turns a checked layout into fresh nodes: build() loads the frame sheets, then buildNode() makes
 * the tree depth first, each parent before its children.
 */
#include "engine/LayoutBlueprint.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"

namespace engine {
namespace {

std::shared_ptr<Node> buildNode(const LayoutBlueprint::NodeBlueprint& blueprint, const std::string& source)
{
    auto node = blueprint.make();
    if (!node) {
        logLine("layout " + source + ": type '" + blueprint.type + "' made no node");
        return nullptr;
    }
    blueprint.common.applyTo(*node);
    for (const auto& childBlueprint : blueprint.children) {
        auto child = buildNode(childBlueprint, source);
        // A null from any depth is passed straight up, so one failed maker gives up the whole tree
        // rather than leaving a gap in it.
        if (!child) return nullptr;
        // Read before the call, since arguments may be evaluated in any order and the child could
        // already be moved from.
        const int zOrder = child->getLocalZOrder();
        node->addChild(std::move(child), zOrder);
    }
    return node;
}

}  // namespace

LayoutBlueprint::LayoutBlueprint(std::string source, std::vector<std::string> sheets, NodeBlueprint root)
    : source_(std::move(source)), sheets_(std::move(sheets)), root_(std::move(root))
{
}

std::shared_ptr<Node> LayoutBlueprint::build() const
{
    // A sheet that cannot be loaded is logged by the cache; its images then
    // show as missing.
    auto& frames = Director::get().spriteFrames();
    for (const auto& sheet : sheets_) frames.addSpriteFramesWithFile(sheet);
    return buildNode(root_, source_);
}

}  // namespace engine
