#pragma once

#include <memory>

namespace engine {
class Node;
}

// Gives the node back the engine's default program (the plain textured one
// for sprites), undoing grayShader4Node. A null node is left alone.
void removeAllShader(const std::shared_ptr<engine::Node>& node);
