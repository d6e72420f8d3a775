/*
 * Turns layout JSON into a tree of nodes. The text is parsed into a JSON tree, which is handed to
 * the director's layout cache if it came from a file, and is then walked from the root down: a
 * factory chosen by "type" makes the node, the common properties are applied, and the children are
 * built and added the same way. Errors travel up as UiProps::Error carrying the path of the node
 * at fault, and are caught once at the top, where they are logged and become nullptr.
 */
#include "engine/UiLoader.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JsonDepth.h"
#include "engine/LayoutCache.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// How log lines name a node: its name, else its place among its siblings.
std::string nodeLabel(const nlohmann::json& nodeJson, std::size_t index)
{
    // A node that is not an object is labelled too, in the error that refuses it, so the kind is
    // checked before a name is looked up. An empty or non-string name counts as none, and a third
    // child then shows as "#2".
    if (nodeJson.is_object()) {
        const auto name = nodeJson.find("name");
        if (name != nodeJson.end() && name->is_string() && !name->get<std::string>().empty()) {
            return name->get<std::string>();
        }
    }
    return "#" + std::to_string(index);
}

// Deeper trees are refused: building recurses once a level.
constexpr std::size_t kMaxDepth = 64;

// Where a node sits in its file, for log lines: its parent's place and its
// own label ("/root/Panel_1/#2"). Spelt out only when something is logged.
struct Place {
    // Null for the root. Otherwise it points into the stack frame of the parent's build, which
    // lasts until the whole subtree is done, so a Place must not be kept longer than that.
    const Place* parent = nullptr;
    const nlohmann::json* node = nullptr;
    std::size_t index = 0;
    std::size_t depth = 0;

    std::string path() const { return (parent ? parent->path() : std::string()) + "/" + nodeLabel(*node, index); }
};

// Builds one tree, depth first. The type table is held by reference and must outlive the builder;
// the source name is copied.
class TreeBuilder {
public:
    TreeBuilder(const UiLoader::TypeTable& types, std::string_view source) : types_(types), source_(source) {}

    std::shared_ptr<Node> build(const Place& place) const
    {
        const nlohmann::json& nodeJson = *place.node;
        if (!nodeJson.is_object()) throw UiProps::Error(place.path() + ": a node must be a JSON object");
        // The root has depth 0, so a node at depth 64 is still built and one at 65 is refused.
        if (place.depth > kMaxDepth) {
            throw UiProps::Error(place.path() + ": nodes nested deeper than " + std::to_string(kMaxDepth));
        }
        const UiProps props(nodeJson);
        std::shared_ptr<Node> node;
        try {
            // Sheets come before the factory, which may look up an image by its frame name. Only
            // the root reads "sheets" here.
            if (place.depth == 0) loadSheets(props);
            node = makeTyped(props);
            // Runs after the factory, so a common "size" replaces the content size the node was
            // made with.
            applyCommon(*node, props);
        } catch (const UiProps::Error& e) {
            throw UiProps::Error(place.path() + ": " + e.what());
        } catch (const nlohmann::json::exception& e) {
            // A factory that reads a raw value of the wrong shape.
            throw UiProps::Error(place.path() + ": " + e.what());
        }
        // Stays outside the try: a child's error already carries its full path, and catching it
        // above would prefix this node's path again. It must also precede the loop below, because
        // reading "children" is what marks that key as known.
        addChildren(*node, props, place);
        for (const auto& key : props.unreadKeys()) {
            logLine("layout " + source_ + ": " + place.path() + ": unknown property '" + key + "' ignored");
        }
        return node;
    }

private:
    static void loadSheets(const UiProps& props)
    {
        // A sheet that cannot be loaded is logged by the cache; its images
        // then show as missing.
        for (const auto& sheet : props.strings("sheets").value_or(std::vector<std::string>{})) {
            Director::get().spriteFrames().addSpriteFramesWithFile(sheet);
        }
    }

    std::shared_ptr<Node> makeTyped(const UiProps& props) const
    {
        const auto type = props.string("type");
        if (!type) throw UiProps::Error("missing property 'type'");
        const auto factory = types_.find(*type);
        if (factory == types_.end()) throw UiProps::Error("unknown type '" + *type + "'");
        auto node = factory->second(props);
        // Registered factories can return null, and the caller dereferences the node straight
        // away.
        if (!node) throw UiProps::Error("type '" + *type + "' made no node");
        return node;
    }

    static void applyCommon(Node& node, const UiProps& props)
    {
        if (auto v = props.string("name")) node.setName(*v);
        if (auto v = props.integer("tag")) node.setTag(*v);
        if (auto v = props.point("anchor")) node.setAnchorPoint(*v);
        if (auto v = props.boolean("ignoreAnchor")) node.setIgnoreAnchorPointForPosition(*v);
        if (auto v = props.size("size")) node.setContentSize(*v);
        if (auto v = props.point("position")) node.setPosition(*v);
        if (auto v = props.scale("scale")) {
            node.setScaleX(v->x);
            node.setScaleY(v->y);
        }
        if (auto v = props.number("rotation")) node.setRotation(*v);
        if (auto v = props.boolean("visible")) node.setVisible(*v);
        if (auto v = props.byte("opacity")) node.setOpacity(*v);
        if (auto v = props.color("color")) node.setColor(*v);
        if (auto v = props.integer("zOrder")) node.setLocalZOrder(*v);
    }

    void addChildren(Node& node, const UiProps& props, const Place& place) const
    {
        const auto* children = props.raw("children");
        if (!children) return;
        if (!children->is_array()) throw UiProps::Error(place.path() + ": property 'children': expected a list of nodes");
        for (std::size_t i = 0; i < children->size(); ++i) {
            auto child = build({&place, &(*children)[i], i, place.depth + 1});
            // Read into a variable first, because the child is moved away in the call that also
            // needs its order.
            const int zOrder = child->getLocalZOrder();
            node.addChild(std::move(child), zOrder);
        }
    }

    const UiLoader::TypeTable& types_;
    std::string source_;
};

// Null (logged) when the text is not JSON.
std::shared_ptr<const nlohmann::json> parseLayout(std::string_view text, const std::string& name)
{
    // Works on the raw text, ahead of the parser. It concerns JSON nesting, while kMaxDepth counts
    // nodes: each child node adds two JSON levels, its own object and the list around it.
    if (!isJsonDepthWithinLimit(text, "layout " + name)) return nullptr;
    auto nodeJson = std::make_shared<nlohmann::json>();
    try {
        *nodeJson = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        logLine("layout " + name + ": not JSON: " + e.what());
        return nullptr;
    }
    return nodeJson;
}

std::shared_ptr<Node> buildLayout(const UiLoader::TypeTable& types, const nlohmann::json& nodeJson,
                                  const std::string& name)
{
    // On an error the unwinding drops the shared pointers to the nodes built so far, so the caller
    // gets the whole tree or nothing.
    try {
        return TreeBuilder(types, name).build({nullptr, &nodeJson, 0, 0});
    } catch (const UiProps::Error& e) {
        logLine("layout " + name + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

UiLoader::TypeTable& UiLoader::types()
{
    // Created on the first call, so types can be registered before any layout is loaded.
    static TypeTable table = builtinTypes();
    return table;
}

std::string UiLoader::layoutFileFor(std::string_view path) { return SpriteFrameCache::ownFileFor(path, ".layout.json"); }

std::shared_ptr<Node> UiLoader::createNode(std::string_view path)
{
    const std::string file = layoutFileFor(path);
    auto& director = Director::get();
    auto tree = director.layouts().find(file, director.fileUtils());
    if (!tree) {
        const auto text = director.fileUtils().getStringFromFile(file);
        if (!text) {
            logLine("layout not found: " + std::string(path) + " (looked for " + file + ")");
            return nullptr;
        }
        tree = parseLayout(*text, file);
        if (!tree) return nullptr;
        // Handed over before building, so a layout that parses but has a bad property is still
        // given to the cache, while text that fails to parse is not. The local pointer keeps the
        // JSON alive during the build, as UiProps points into it.
        director.layouts().keep(file, tree, director.fileUtils());
    }
    return buildLayout(types(), *tree, file);
}

std::shared_ptr<Node> UiLoader::createNodeFromString(std::string_view text, std::string_view source)
{
    const std::string name(source);
    // Bypasses the cache, so the text is parsed on every call.
    const auto tree = parseLayout(text, name);
    return tree ? buildLayout(types(), *tree, name) : nullptr;
}

void UiLoader::registerType(std::string name, Factory factory) { types()[std::move(name)] = std::move(factory); }

}  // namespace engine
