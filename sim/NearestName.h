#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Hints for a name that matched nothing: the closest valid one, and the
// valid ones listed.
namespace NearestName {

// The name of `names` fewest single-character edits away from `typed`, if
// any is close enough to be a likely typo (a third of its length, at least 1).
std::optional<std::string> nearest(std::string_view typed, const std::vector<std::string>& names);

// " (did you mean \"X\"?)" when one is near, then ". Valid NOUN: A, B, C".
std::string hint(std::string_view typed, const std::vector<std::string>& names, std::string_view noun);

}  // namespace NearestName
