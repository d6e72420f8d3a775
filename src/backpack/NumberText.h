#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What the player typed, read as a number.
namespace NumberText {

// Decimal digits with an optional leading minus; std::nullopt for anything
// else (blanks, fractions, letters, empty text) or a number beyond 64 bits.
std::optional<std::int64_t> readWholeNumber(std::string_view text);
// True for a text that is a decimal number equal to 0 ("0", "00", "0.0").
bool readsAsZero(std::string_view text);

}  // namespace NumberText
