/*
 * Measures nesting without recursing, so the check itself cannot overflow the stack on deep input.
 * One check scans raw text before it is parsed, the other walks a value already built;
 * parseJsonWithinDepth() runs the text check and then the library's parser.
 */
#include "engine/JsonDepth.h"

#include "engine/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

bool refuse(std::string_view what)
{
    logLine("json: " + std::string(what) + " is nested deeper than " + std::to_string(kMaxJsonDepth) +
            " levels; refused");
    return false;
}

}  // namespace

bool isJsonDepthWithinLimit(std::string_view text, std::string_view what)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return refuse(what);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Unmatched closers must not take the count below 0, or they would earn room for
            // deeper nesting later in the text.
            --depth;
        }
    }
    return true;
}

bool isJsonDepthWithinLimit(const nlohmann::json& value, std::string_view what)
{
    // Each entry pairs a node with the number of containers around it: in [[1]] the outer array
    // has 0, the inner array 1 and the number 2.
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        if (depth + 1 > kMaxJsonDepth) return refuse(what);
        for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return true;
}

nlohmann::json parseJsonWithinDepth(std::string_view text, std::string_view what)
{
    const nlohmann::json refused(nlohmann::json::value_t::discarded);
    // The JSON library ends its input at a NUL, so "[1]\0<html>" would
    // read as [1] and whatever follows the NUL would go unseen.
    if (text.find('\0') != std::string_view::npos) {
        logLine("json: " + std::string(what) + " holds a NUL byte; not JSON");
        return refused;
    }
    if (!isJsonDepthWithinLimit(text, what)) return refused;
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace engine
