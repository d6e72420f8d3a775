/*
 * Turns JSON layout text into a checked LayoutBlueprint, then builds nodes from it. For a file,
 * createNode first asks the director's layout cache; on a miss it reads the text, checks it
 * through readLayout and keeps the result. Text passed in directly takes the same checks but skips
 * the cache. Reading recurses from the root down, and one bad node throws through all levels to
 * readLayout, which logs it and returns null. The type table is shared by both routes, so changing
 * it empties the cache.
 */
#include "engine/UiLoader.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JsonDepth.h"
#include "engine/LayoutCache.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UiProps.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// How log lines name a node: its name, else its place among its siblings.
std::string nodeLabel(const nlohmann::json& nodeJson, std::size_t index)
{
    // A node refused for not being an object is labelled here too: a bare number standing third
    // among its siblings becomes "#2". An empty name counts as none.
    if (nodeJson.is_object()) {
        const auto name = nodeJson.find("name");
        if (name != nodeJson.end() && name->is_string() && !name->get<std::string>().empty()) {
            return name->get<std::string>();
        }
    }
    return "#" + std::to_string(index);
}

// Deeper trees are refused: reading and building recurse once a level.
constexpr std::size_t kMaxDepth = 64;

// Where a node sits in its file, for log lines: its parent's place and its
// own label ("/root/Panel_1/#2"). Spelt out only when something is logged.
struct Place {
    // Points at the Place held by the caller further up the recursion, so a Place is valid only
    // during the read that made it and must not be stored.
    const Place* parent = nullptr;
    const nlohmann::json* node = nullptr;
    std::size_t index = 0;
    std::size_t depth = 0;

    std::string path() const { return (parent ? parent->path() : std::string()) + "/" + nodeLabel(*node, index); }
};

// Reads a file's tree of nodes into a LayoutBlueprint, checking every value.
class BlueprintReader {
public:
    BlueprintReader(const UiLoader::TypeTable& types, std::string_view source) : types_(types), source_(source) {}

    std::shared_ptr<const LayoutBlueprint> read(const nlohmann::json& rootJson) const
    {
        std::vector<std::string> sheets;
        auto root = readNode({nullptr, &rootJson, 0, 0}, &sheets);
        return std::make_shared<const LayoutBlueprint>(source_, std::move(sheets), std::move(root));
    }

private:
    // `sheets`: where the root's frame sheets go; null below the root.
    LayoutBlueprint::NodeBlueprint readNode(const Place& place, std::vector<std::string>* sheets) const
    {
        const nlohmann::json& nodeJson = *place.node;
        if (!nodeJson.is_object()) throw UiProps::Error(place.path() + ": a node must be a JSON object");
        // The root has depth 0, so a node at depth 64 still passes and one at 65 is refused.
        if (place.depth > kMaxDepth) {
            throw UiProps::Error(place.path() + ": nodes nested deeper than " + std::to_string(kMaxDepth));
        }
        // One UiProps serves every step for this node, since it records which keys were asked for;
        // a second instance would report the first one's keys as unknown.
        const UiProps props(nodeJson);
        LayoutBlueprint::NodeBlueprint blueprint;
        // Covers this node's own properties only. Children are read after it, because their errors
        // already carry the full path and would otherwise gain another prefix at each level.
        try {
            // Asked for at the root alone, so "sheets" on a lower node ends up among the unknown
            // properties.
            if (sheets) *sheets = props.strings("sheets").value_or(std::vector<std::string>{});
            readTyped(props, blueprint);
            blueprint.common = NodeCommonProps(props);
        } catch (const UiProps::Error& e) {
            throw UiProps::Error(place.path() + ": " + e.what());
        } catch (const nlohmann::json::exception& e) {
            // A factory that reads a raw value of the wrong shape.
            throw UiProps::Error(place.path() + ": " + e.what());
        }
        readChildren(blueprint, props, place);
        // Must come after all reads of this node, "children" included, or valid keys would be
        // logged as unknown.
        for (const auto& key : props.unreadKeys()) {
            logLine("layout " + source_ + ": " + place.path() + ": unknown property '" + key + "' ignored");
        }
        return blueprint;
    }

    void readTyped(const UiProps& props, LayoutBlueprint::NodeBlueprint& blueprint) const
    {
        auto type = props.string("type");
        if (!type) throw UiProps::Error("missing property 'type'");
        const auto factory = types_.find(*type);
        if (factory == types_.end()) throw UiProps::Error("unknown type '" + *type + "'");
        // The maker runs at build time, when the parsed JSON and `props` are gone, so a factory
        // must copy what its maker needs.
        blueprint.make = factory->second(props);
        if (!blueprint.make) throw UiProps::Error("type '" + *type + "' made no node");
        // Moved last, as the error messages above still use the name.
        blueprint.type = std::move(*type);
    }

    void readChildren(LayoutBlueprint::NodeBlueprint& blueprint, const UiProps& props, const Place& place) const
    {
        const auto* children = props.raw("children");
        if (!children) return;
        if (!children->is_array()) throw UiProps::Error(place.path() + ": property 'children': expected a list of nodes");
        blueprint.children.reserve(children->size());
        for (std::size_t i = 0; i < children->size(); ++i) {
            blueprint.children.push_back(readNode({&place, &(*children)[i], i, place.depth + 1}, nullptr));
        }
    }

    const UiLoader::TypeTable& types_;
    std::string source_;
};

// Null (logged) when the text is not a layout.
std::shared_ptr<const LayoutBlueprint> readLayout(const UiLoader::TypeTable& types, std::string_view text,
                                             const std::string& name)
{
    // Checked on the raw text, before parsing makes a tree of it.
    if (!isJsonDepthWithinLimit(text, "layout " + name)) return nullptr;
    nlohmann::json tree;
    try {
        tree = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        logLine("layout " + name + ": not JSON: " + e.what());
        return nullptr;
    }
    try {
        return BlueprintReader(types, name).read(tree);
    } catch (const UiProps::Error& e) {
        logLine("layout " + name + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

UiLoader::TypeTable& UiLoader::types()
{
    static TypeTable table = builtinTypes();
    return table;
}

std::string UiLoader::layoutFileFor(std::string_view path) { return SpriteFrameCache::ownFileFor(path, ".layout.json"); }

std::shared_ptr<Node> UiLoader::createNode(std::string_view path)
{
    const std::string file = layoutFileFor(path);
    auto& director = Director::get();
    auto layout = director.layouts().find(file, director.fileUtils());
    if (!layout) {
        const auto text = director.fileUtils().getStringFromFile(file);
        if (!text) {
            logLine("layout not found: " + std::string(path) + " (looked for " + file + ")");
            return nullptr;
        }
        layout = readLayout(types(), *text, file);
        if (!layout) return nullptr;
        // Only a layout that passed is kept; after a failure the next call looks for the file
        // again.
        director.layouts().keep(file, layout, director.fileUtils());
    }
    return layout->build();
}

std::shared_ptr<Node> UiLoader::createNodeFromString(std::string_view text, std::string_view source)
{
    const auto layout = readLayout(types(), text, std::string(source));
    return layout ? layout->build() : nullptr;
}

void UiLoader::registerType(std::string name, Factory factory)
{
    types()[std::move(name)] = std::move(factory);
    // Files read before were read with the type they had then.
    Director::get().layouts().clear();
}

}  // namespace engine
