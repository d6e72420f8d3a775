#include "src/util/text/StringUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtilsTest, SplitStrKeepsEveryPieceBetweenPlainSeparators)
{
    struct Case {
        std::string text;
        char separator;
        Pieces pieces;
    };
    // One separator more always means one piece more, so "#" gives two empty pieces. The empty
    // text is the exception and gives none.
    const Case cases[] = {
        {"", '#', {}},
        {"abc", '#', {"abc"}},
        {"#", '#', {"", ""}},
        {"a#b", '#', {"a", "b"}},
        {"#a", '#', {"", "a"}},
        {"a##b", '#', {"a", "", "b"}},
        {"a#b#", '#', {"a", "b", ""}},
        {"a.b", '.', {"a", "b"}},   // plain: "." is only a dot
        {"a%b", '%', {"a", "b"}},
        {"2024-01-05", '-', {"2024", "01", "05"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitStr(c.text, c.separator), c.pieces) << c.text;
}

TEST(StringUtilsTest, Str2NumSplitsAtAPatternAndDropsATrailingEmptyPiece)
{
    struct Case {
        std::string text;
        std::string separator;
        Pieces pieces;
    };
    // The separator is a single pattern item: a character, "." or an escape with "%". Anything
    // else, such as "##" or a lone "%", gives no pieces at all, not the whole text. Only one empty
    // piece at the end is dropped; "ab" split at "." has three empty pieces and keeps two.
    const Case cases[] = {
        {"", "#", {}},
        {"abc", "#", {"abc"}},
        {"#", "#", {""}},
        {"a#b#", "#", {"a", "b"}},
        {"#a##b", "#", {"", "a", "", "b"}},
        {"2024-01-05", "-", {"2024", "01", "05"}},
        {"ab", ".", {"", ""}},          // "." matches any character
        {"a.b", "%.", {"a", "b"}},      // an escaped sign stands for itself
        {"a1b22c", "%d", {"a", "b", "", "c"}},
        {"a b\tc", "%s", {"a", "b", "c"}},
        {"1a2", "%D", {"1", "2"}},      // upper case: the complement
        {"a#b", "##", {}},              // not one pattern item
        {"a%b", "%", {}},               // a lone escape
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str2Num(c.text, c.separator), c.pieces) << c.text << " at " << c.separator;
    }
    EXPECT_EQ(Str2Num("a#b"), (Pieces{"a", "b"})) << "the default separator is #";
}

TEST(StringUtilsTest, Str2IntSumsEveryByteAsADigitWithoutOverflowing)
{
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::string text;
        std::int64_t value;
    };
    // Each byte adds its value less 48 to ten times the sum so far, with no check that it is a
    // digit. For "-5" that is 45 - 48 = -3, then -3 * 10 + 5 = -25. Bytes count as unsigned, so
    // 0xE4 gives 228 - 48 = 180. A sum that leaves the range stops at the nearest limit.
    const Case cases[] = {
        {"", 0},
        {"0", 0},
        {"00042", 42},
        {"10086", 10086},
        {"-5", -25},  // the minus sign counts as the digit -3
        {"a", 49},
        {"9223372036854775807", kMax},
        {"9223372036854775808", kMax},
        {"99999999999999999999999", kMax},
        {"-------------------------", kMin},
        {"\xE4\xB8\xAD", 180 * 100 + 136 * 10 + 125},  // bytes 228, 184, 173
    };
    for (const auto& c : cases) EXPECT_EQ(Str2Int(c.text), c.value) << c.text;
}

TEST(StringUtilsTest, FormatNumberThousandsGroupsTheLeadingDigitsByFour)
{
    struct Case {
        std::string text;
        std::string formatted;
    };
    // Groups are counted from the right of the integer part; the sign and the digits after the
    // point are left out. So "-1234" has a single group and gets no comma, and "12345.678901" is
    // split only before the point.
    const Case textCases[] = {
        {"0", "0"},
        {"9999", "9999"},
        {"10000", "1,0000"},
        {"123456789", "1,2345,6789"},
        {"-1234", "-1234"},
        {"-1234567", "-123,4567"},
        {"12345.678901", "1,2345.678901"},
        {"abc", "abc"},       // not a number: unchanged
        {"12345abc", "12345abc"},
        {"", ""},
    };
    for (const auto& c : textCases) EXPECT_EQ(formatNumberThousands(c.text), c.formatted) << c.text;

    EXPECT_EQ(formatNumberThousands(10000), "1,0000");
    EXPECT_EQ(formatNumberThousands(std::int64_t{-1234}), "-1234");
    // The smallest value has no positive counterpart in 64 bits, so it must be formatted without
    // negating it. Its 19 digits leave a first group of three.
    EXPECT_EQ(formatNumberThousands(std::numeric_limits<std::int64_t>::min()), "-922,3372,0368,5477,5808");
    EXPECT_EQ(formatNumberThousands(12345.5), "1,2345.5");
    // A whole double is written without a decimal point.
    EXPECT_EQ(formatNumberThousands(100000000.0), "1,0000,0000");
}

TEST(StringUtilsTest, CharactersAreCountedAndCutByTheirLeadByte)
{
    const std::string chinese = "中文字";                  // three characters of three bytes
    const std::string mixed = "ab中";                      // three characters, five bytes
    // The literal is split before "b" because b is a hex digit and would otherwise become part of
    // the escape.
    const std::string emoji = "a\xF0\x9F\x98\x80" "b";     // a, one four-byte character, b
    const std::string twoByte = "\xC3\xA9t\xC3\xA9";       // é t é
    struct Case {
        std::string text;
        std::size_t length;
    };
    // The lead byte decides how many bytes belong to a character. The length is a count of
    // characters, so "ab中" is 3 although it takes five bytes.
    const Case lengths[] = {
        {"", 0},
        {"abc", 3},
        {chinese, 3},
        {mixed, 3},
        {emoji, 3},
        {twoByte, 3},
        {"\xE4\xB8", 1},          // cut short at the end: still one
        {"\x80\x80", 2},          // stray continuation bytes stand alone
        {"\xFF" "a", 2},
    };
    for (const auto& c : lengths) EXPECT_EQ(getStringLength(c.text), c.length) << c.text;

    struct Cut {
        std::string text;
        std::int64_t count;
        std::string prefix;
    };
    // The count is in characters and the cut falls on a character boundary: two characters of the
    // emoji text are 1 + 4 = 5 bytes. Zero and negative counts give empty text.
    const Cut cuts[] = {
        {chinese, 2, "中文"},
        {chinese, 0, ""},
        {chinese, -1, ""},
        {chinese, 3, chinese},
        {chinese, 10, chinese},   // past the end: the whole text
        {mixed, 3, mixed},
        {mixed, 2, "ab"},
        {emoji, 2, "a\xF0\x9F\x98\x80"},
        {twoByte, 1, "\xC3\xA9"},
        {"abcdefgh", 6, "abcdef"},
        {"\xE4\xB8", 1, "\xE4\xB8"},  // never past the end of a short character
        {"", 3, ""},
    };
    for (const auto& c : cuts) EXPECT_EQ(getSubString(c.text, c.count), c.prefix) << c.text << " / " << c.count;
}

}  // namespace
