/*
 * Walks a node tree depth first, a parent before its children, and turns each node into one line
 * of text.
 */
#include "sim/TreePrinter.h"

#include "engine/Node.h"
#include "host/CallLine.h"

namespace TreePrinter {
namespace {

bool needsQuotes(const std::string& name)
{
    for (unsigned char c : name) {
        // The unsigned char keeps UTF-8 bytes above 0x7f from turning negative and passing for
        // control characters, so a Chinese name stays unquoted.
        if (c <= ' ' || c == '"' || c == 0x7f) return true;
    }
    return false;
}

std::string describe(const engine::Node& node)
{
    std::string line(node.typeName());
    const auto& name = node.getName();
    if (!name.empty()) line += ' ' + (needsQuotes(name) ? host::CallLine::quoted(name) : name);
    // A tag of -1 counts as untagged.
    if (node.getTag() != -1) line += " tag=" + std::to_string(node.getTag());
    if (!node.isVisible()) line += " hidden";
    if (auto text = node.display().text) line += ' ' + host::CallLine::quoted(*text);
    return line;
}

void collect(const engine::Node& node, int depth, std::vector<std::string>& out)
{
    // A grandchild of the root, at depth 2, gets four spaces.
    out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + describe(node));
    for (const auto& child : node.childrenInDrawOrder()) collect(*child, depth + 1, out);
}

}  // namespace

std::vector<std::string> lines(const engine::Node& root)
{
    std::vector<std::string> out;
    collect(root, 0, out);
    return out;
}

}  // namespace TreePrinter
