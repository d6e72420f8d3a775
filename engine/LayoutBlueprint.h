#pragma once

#include "engine/NodeCommonProps.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// A layout file read and checked once (by UiLoader): per node, what makes
// it with its own properties already parsed, its common properties and its
// children. Building nodes from it reads nothing of the file again; images
// are still looked up at each build, so frame sheets loaded since are seen.
class LayoutBlueprint {
public:
    // Makes one node of a type, from values read when the file was read.
    using Maker = std::function<std::shared_ptr<Node>()>;

    struct NodeBlueprint {
        std::string type;
        Maker make;
        NodeCommonProps common;
        std::vector<NodeBlueprint> children;
    };

    // `source` names the file in log lines; `sheets` are the frame sheets
    // its images come from.
    LayoutBlueprint(std::string source, std::vector<std::string> sheets, NodeBlueprint root);

    // New nodes, after loading the file's frame sheets (again, where the
    // frame cache has dropped them since); null, logged, when a type's
    // maker gives no node.
    std::shared_ptr<Node> build() const;

private:
    std::string source_;
    std::vector<std::string> sheets_;
    NodeBlueprint root_;
};

}  // namespace engine
