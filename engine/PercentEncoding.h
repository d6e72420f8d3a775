#pragma once

#include <string>
#include <string_view>

namespace engine {

// A query value as it may stand in a URL: every byte but the unreserved
// ones (letters, digits, '-', '.', '_', '~') becomes %XX.
std::string percentEncode(std::string_view value);

}  // namespace engine
