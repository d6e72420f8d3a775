/*
 * Walks a node tree depth first and turns each node into one text line, which the caller receives
 * as a list, parents before their children.
 */
#include "sim/TreePrinter.h"

#include "engine/Node.h"
#include "host/CallLine.h"
#include "sim/WindowRect.h"

#include <cmath>

namespace TreePrinter {
namespace {

bool needsQuotes(const std::string& name)
{
    // Unsigned, because bytes of UTF-8 text above 0x7f could be negative as plain char, pass the
    // test for control characters and force quotes.
    for (unsigned char c : name) {
        if (c <= ' ' || c == '"' || c == 0x7f) return true;
    }
    return false;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
std::string rounded(double x) { return std::to_string(std::lround(x)); }

std::string bounds(const engine::Node& node)
{
    const auto box = WindowRect::of(node);
    return " at " + rounded(box.minX()) + "," + rounded(box.minY()) + " size " + rounded(box.size.width) + "x" +
           rounded(box.size.height) + " (y up)";
}

std::string describe(const engine::Node& node, Style style)
{
    std::string line(node.typeName());
    const auto& name = node.getName();
    if (!name.empty()) line += ' ' + (needsQuotes(name) ? host::CallLine::quoted(name) : name);
    // A tag of -1 counts as untagged.
    if (node.getTag() != -1) line += " tag=" + std::to_string(node.getTag());
    if (!node.isVisible()) line += " hidden";
    if (auto text = node.display().text) line += ' ' + host::CallLine::quoted(*text);
    if (style == Style::WithBounds) line += bounds(node);
    return line;
}

void collect(const engine::Node& node, int depth, Style style, std::vector<std::string>& out)
{
    // The root has depth 0 and no indent; a grandchild, depth 2, gets four spaces.
    out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + describe(node, style));
    for (const auto& child : node.childrenInDrawOrder()) collect(*child, depth + 1, style, out);
}

}  // namespace

std::vector<std::string> lines(const engine::Node& root, Style style)
{
    std::vector<std::string> out;
    collect(root, 0, style, out);
    return out;
}

}  // namespace TreePrinter
