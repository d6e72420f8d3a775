#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers, colours and their hexadecimal texts.

// Lower-case hexadecimal with the prefix "0x" ("0xff"); 0 gives "0" and a
// negative number keeps its sign in front ("-0xff").
std::string Decimal2Hex(std::int64_t number);
// A whole number written in decimal, or in hexadecimal after "0x"; any other
// text is logged and gives std::nullopt.
std::optional<std::string> Decimal2Hex(std::string_view numberText);

// The decimal text of a whole number written in decimal, or in hexadecimal
// after "0x" ("0xff" gives "255"); any other text ("ff" among them) is
// logged and gives std::nullopt.
std::optional<std::string> Hex2Decimal(std::string_view numberText);

// Six lower-case hexadecimal digits, red, green, blue: (255, 136, 0) gives "ff8800".
std::string RGBConvertToHEX(engine::Color3B color);

// The colour in the last six characters of the text, read as red, green and
// blue hexadecimal pairs; whatever stands before them is ignored. A text of
// fewer than six characters or with a pair that is not hexadecimal is
// logged and gives std::nullopt.
std::optional<engine::Color3B> convertColor(std::string_view text);
