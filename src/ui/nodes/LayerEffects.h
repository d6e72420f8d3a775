#pragma once

#include <memory>

namespace engine {
class Node;
}

// The opening bounce of a window: from whatever scale it has, to 1.1 over
// 0.1 s, then to 1.0 over 0.2 s. A null node is left alone.
void setOpenLayerAnimation(const std::shared_ptr<engine::Node>& layer);

// Makes the layer take and swallow every touch at its place in the touch
// order, wherever the touch lands, so nothing beneath it gets one while it
// is in the scene; its children still get their touches first. (The engine
// gives no touch to a hidden node, so a hidden layer blocks nothing.)
void setLayerShield(const std::shared_ptr<engine::Node>& layer);

// Draws the node in grey with a new program from "res/shader/gray.vsh" and
// "res/shader/gray.fsh". A null node, or a missing source (logged), leaves
// the node as it was.
void grayShader4Node(const std::shared_ptr<engine::Node>& node);
