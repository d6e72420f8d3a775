#pragma once

#include "engine/LayoutBlueprint.h"
#include "engine/UiProps.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Node;

// Builds node trees from our JSON layout files. A screen names the layout
// file it uses ("res/common/commonTipsLayer.csb"); ours keeps the base name
// with the extension ".layout.json" and is found through the search paths:
//
//   {"type": "Layer", "name": "root", "size": [1136, 640],
//    "sheets": ["res/common/common.plist"],
//    "children": [{"type": "Button", "name": "Button_close",
//                  "position": [1000, 600], "normal": "res/common/btn_close.png"}]}
//
// Every node has a "type" and may have name, tag, position, anchor, size,
// scale (a number or [x, y]), rotation, visible, opacity, color [r, g, b],
// zOrder, ignoreAnchor and children. A "size" fixes a widget's size: it no
// longer follows its image or text. The optional top-level "sheets" are
// frame sheets loaded before the tree is built. The types and their own
// properties are listed in UiFactories.cpp.
//
// A missing file, bad JSON, an unknown type or a bad property value anywhere
// in the file is logged with the file's name and gives nullptr for the whole
// file, so that a screen never runs half-built. A property no type knows is
// logged and otherwise ignored.
//
// A file is read, checked and turned into a LayoutBlueprint once (see
// LayoutCache); each createNode builds new nodes from that. Unknown
// properties are logged when the file is read.
class UiLoader {
public:
    using Maker = LayoutBlueprint::Maker;
    // Reads and checks the properties of a node of one type, once, and gives
    // what makes such a node from them at each build; the loader then
    // applies the common properties and the children. Throws UiProps::Error
    // on a bad value.
    using Factory = std::function<Maker(const UiProps& props)>;
    using TypeTable = std::map<std::string, Factory, std::less<>>;

    static std::shared_ptr<Node> createNode(std::string_view path);
    // From layout text; `source` names it in log lines.
    static std::shared_ptr<Node> createNodeFromString(std::string_view text, std::string_view source);

    // Adds a type, or replaces the one of that name; files already read are
    // read again.
    static void registerType(std::string name, Factory factory);

    // Our layout file for a name the screens use.
    static std::string layoutFileFor(std::string_view path);

private:
    // The built-in types, one entry each; in UiFactories.cpp.
    static TypeTable builtinTypes();
    static TypeTable& types();
};

}  // namespace engine
