#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The scenario's `tree`: one line a node, indented two spaces a level, in
// drawing order: type, name, `tag=N` when tagged, `hidden` when not visible,
// and the text a label, button or edit box shows, in double quotes (an edit
// box in password mode shows it masked).
namespace TreePrinter {

std::vector<std::string> lines(const engine::Node& root);

}  // namespace TreePrinter
