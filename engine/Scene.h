#pragma once

#include "engine/Node.h"

namespace engine {

// The root of what the director shows; as large as the window.
class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    Scene();
    std::string_view typeName() const override { return "Scene"; }
};

}  // namespace engine
