#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers the screens share.

// The pieces between plain occurrences of `separator`, left to right; empty
// pieces stay (a trailing separator gives an empty last piece). An empty
// text gives no pieces.
std::vector<std::string> splitStr(std::string_view text, char separator = '#');

// Splits at a one-item matching pattern: a character that stands for itself,
// "." for any character, or "%" and a class letter (a d l s u w x p c, upper
// case for the complement) or a sign that stands for itself ("%."). Empty
// pieces stay, but a trailing separator gives no empty last piece. An empty
// text gives no pieces; a malformed pattern is logged and gives none.
std::vector<std::string> Str2Num(std::string_view text, std::string_view separator = "#");

// Digit text to a number: value = value * 10 + (byte - 48) for every byte,
// so only decimal digits give a meaningful result ("" gives 0). A result
// beyond the 64-bit range is clamped to it (and logged), never overflowing.
std::int64_t Str2Int(std::string_view text);

// Decimal text with a comma before every group of four digits of the leading
// run of digits, counted from the right: 123456789 gives "1,2345,6789". A
// leading minus sign stays; a fraction stays ungrouped.
std::string formatNumberThousands(std::int64_t number);
// Written as at most fourteen significant digits first.
std::string formatNumberThousands(double number);
// A text that reads as a number; any other text is given back unchanged
// (and logged).
std::string formatNumberThousands(std::string_view numberText);
template <std::integral T>
std::string formatNumberThousands(T number)
{
    return formatNumberThousands(static_cast<std::int64_t>(number));
}

// Characters of UTF-8 text, each lead byte deciding its character's length
// (one to four bytes); a stray continuation byte, or any byte that cannot
// start a character, counts as one. A character cut short by the end of the
// text still counts one.
std::size_t getStringLength(std::string_view text);
// The first `count` characters, counted as getStringLength counts them; all
// of the text when it holds fewer, none for a count of 0 or less. Never cuts
// inside a character.
std::string getSubString(std::string_view text, std::int64_t count);
