#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The scenario's `tree`: one line a node, indented two spaces a level, in
// drawing order: type, name, `tag=N` when tagged, `hidden` when not visible,
// and the text a label, button or edit box shows, in double quotes (an edit
// box in password mode shows it masked). With bounds, each line ends with
// the node's place and size in window coordinates, y up:
// `at X,Y size WxH (y up)`, X,Y its lower-left corner.
namespace TreePrinter {

enum class Style { Plain, WithBounds };

std::vector<std::string> lines(const engine::Node& root, Style style = Style::Plain);

}  // namespace TreePrinter
