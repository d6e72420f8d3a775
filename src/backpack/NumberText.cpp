/*
 * Parses typed text with std::from_chars and accepts it only when the parse consumed the whole
 * text.
 */
#include "src/backpack/NumberText.h"

#include <charconv>

namespace NumberText {

std::optional<std::int64_t> readWholeNumber(std::string_view text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

bool readsAsZero(std::string_view text)
{
    // Starts at 1, so that a zero can only come from a successful parse.
    double value = 1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    return error == std::errc{} && stop == end && value == 0;
}

}  // namespace NumberText
