/*
 * Numbers in text pass through readWholeNumber, which gives std::nullopt for what it cannot read;
 * readOrLog adds the log line, and the text forms of Decimal2Hex and Hex2Decimal differ only in
 * how they write the result. Colours take a separate path, in which convertColor reads three pairs
 * through hexPair and RGBConvertToHEX writes them back. Nothing here keeps state between calls.
 */
#include "src/util/text/HexText.h"

#include "engine/Log.h"

#include <charconv>
#include <cstdio>

namespace {

// A whole number in decimal, or in hexadecimal after "0x" or "0X", with an
// optional minus sign; the whole text must be the number.
std::optional<std::int64_t> readWholeNumber(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    // Refuses a bare "-" or "0x" as well as a second sign, as in "--5" or "0x-5".
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
    if (error != std::errc() || stop != end) return std::nullopt;
    constexpr auto kLimit = static_cast<std::uint64_t>(INT64_MAX);
    // The negative side reaches one further: 9223372036854775808 is refused, but the same digits
    // after a minus sign are accepted.
    if (magnitude > kLimit + (negative ? 1 : 0)) return std::nullopt;
    if (!negative) return static_cast<std::int64_t>(magnitude);
    // That one extra magnitude does not fit the signed type, so it cannot be cast and negated like
    // the others.
    return magnitude == kLimit + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
}

std::optional<std::int64_t> readOrLog(std::string_view function, std::string_view text)
{
    auto number = readWholeNumber(text);
    if (!number) engine::logLine(std::string(function) + ": \"" + std::string(text) + "\" is not a whole number");
    return number;
}

std::optional<std::uint8_t> hexPair(std::string_view pair)
{
    unsigned value = 0;
    const auto* end = pair.data() + pair.size();
    const auto [stop, error] = std::from_chars(pair.data(), end, value, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::string Decimal2Hex(std::int64_t number)
{
    if (number == 0) return "0";
    const bool negative = number < 0;
    // Through unsigned, so that the lowest number has a magnitude too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    // A 64-bit magnitude has at most 16 hexadecimal digits; std::to_chars adds no terminating
    // zero, hence the string built from the range.
    char digits[17];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, magnitude, 16);
    return std::string(negative ? "-0x" : "0x") + std::string(digits, end);
}

std::optional<std::string> Decimal2Hex(std::string_view numberText)
{
    const auto number = readOrLog("Decimal2Hex", numberText);
    if (!number) return std::nullopt;
    return Decimal2Hex(*number);
}

std::optional<std::string> Hex2Decimal(std::string_view numberText)
{
    const auto number = readOrLog("Hex2Decimal", numberText);
    if (!number) return std::nullopt;
    return std::to_string(*number);
}

std::string RGBConvertToHEX(engine::Color3B color)
{
    char text[7];
    std::snprintf(text, sizeof text, "%02x%02x%02x", color.r, color.g, color.b);
    return text;
}

std::optional<engine::Color3B> convertColor(std::string_view text)
{
    std::optional<std::uint8_t> red, green, blue;
    // Without this check the subtraction would wrap for a shorter text. "#ff8800" leaves "ff8800",
    // which gives (255, 136, 0).
    if (text.size() >= 6) {
        const auto last = text.substr(text.size() - 6);
        red = hexPair(last.substr(0, 2));
        green = hexPair(last.substr(2, 2));
        blue = hexPair(last.substr(4, 2));
    }
    if (!red || !green || !blue) {
        engine::logLine("convertColor: \"" + std::string(text) + "\" does not end in six hexadecimal digits");
        return std::nullopt;
    }
    return engine::Color3B{*red, *green, *blue};
}
