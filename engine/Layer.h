#pragma once

#include "engine/Node.h"

namespace engine {

// A node as large as the window, positioned by its lower-left corner.
class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();
    std::string_view typeName() const override { return "Layer"; }
};

}  // namespace engine
