#pragma once

#include <string_view>

// Stands before an error's message in the error hook's banner, the crash-log
// entry and the collected error texts.
inline constexpr std::string_view kErrorKindPrefix = "LOBBY ERROR: ";
