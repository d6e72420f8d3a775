#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

// Parsing, copying and walking JSON recurse once a level of nesting, so a
// text nested deep enough overflows the stack. Every JSON read checks its
// nesting first, in one pass without recursion, against this limit of
// ours; no reply, layout or scenario nests anywhere near it.
inline constexpr int kMaxJsonDepth = 256;

// Whether arrays and objects nest at most kMaxJsonDepth deep; when not, a
// log line names `what`.
bool isJsonDepthWithinLimit(std::string_view text, std::string_view what);
bool isJsonDepthWithinLimit(const nlohmann::json& value, std::string_view what);

// nlohmann::json::parse(text, nullptr, false) after the check: a discarded
// value when `text` nests too deep or is not JSON. One JSON value with
// white space around it is JSON; anything else after it, a NUL byte
// included, is not (logged for the NUL, which the library would stop at).
nlohmann::json parseJsonWithinDepth(std::string_view text, std::string_view what);

}  // namespace engine
