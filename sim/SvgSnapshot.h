#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

// A wireframe picture of what is on screen, as an SVG document on the
// 1136x640 design area: every visible node's box, the base name of each
// image, and each text in the lines the engine lays it out in, clipped to
// the scroll views they lie in. What a full-window picture or dim covers is
// faded; grey, tinted and highlighted nodes are told apart (sim/README.md,
// "Snapshots").
namespace SvgSnapshot {

std::string render(const engine::Node& root);

// Text made safe for XML character data and attribute values: markup
// characters escaped, control characters and broken UTF-8 replaced.
std::string escapeXml(std::string_view text);

}  // namespace SvgSnapshot
