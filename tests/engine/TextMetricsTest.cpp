/*
 * Checks how text is measured, counted and broken into lines without any real font. Width depends
 * on the UTF-8 lead byte: characters of one or two bytes take half the font size, longer ones all
 * of it. Line breaking and block size build on these widths, so at size 20 the expected numbers
 * are sums of 10 and 20. Two of the tests run over tables of named cases.
 */
#include "engine/TextMetrics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::TextMetrics;

struct WidthCase {
    const char* what;
    std::string text;
    double width;  // at font size 20
};

// GoogleTest finds this through the type's namespace and shows the case's name in its output in
// place of the raw struct.
void PrintTo(const WidthCase& c, std::ostream* out) { *out << c.what; }

class TextWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(TextWidthTest, MeasuresByUtf8LeadByte)
{
    EXPECT_DOUBLE_EQ(TextMetrics::lineWidth(GetParam().text, 20), GetParam().width) << GetParam().what;
}

// Bytes that form no complete character count singly at half width, so a cut-off three-byte
// character of two bytes measures 20. The last literal is split because the hex escape would
// otherwise swallow the letters a and b.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWidthTest,
    ::testing::Values(WidthCase{"empty", "", 0}, WidthCase{"ascii", "abc", 30},
                      WidthCase{"two-byte character", "\xC3\xA9", 10},  // é
                      WidthCase{"chinese", "中文", 40}, WidthCase{"mixed", "a中b", 40},
                      WidthCase{"four-byte emoji", "\xF0\x9F\x98\x80", 20},
                      WidthCase{"invalid lead byte", "\xFF", 10},
                      WidthCase{"stray continuation bytes", "\x80\xBF", 20},
                      WidthCase{"lead byte cut short", "\xE4\xB8", 20},
                      WidthCase{"lead byte followed by ascii", "\xE4" "ab", 30}));

TEST(TextMetricsTest, CountsCharactersAsItMeasuresThem)
{
    EXPECT_EQ(TextMetrics::characterCount("a中\xF0\x9F\x98\x80\xFF"), 4u);
    EXPECT_EQ(TextMetrics::characterLength("中"), 3u);
    // A lead byte without its full sequence is taken as one byte, so a loop over the text always
    // moves on.
    EXPECT_EQ(TextMetrics::characterLength("\xE4\xB8"), 1u);
    EXPECT_EQ(TextMetrics::characterLength(""), 0u);
}

struct LinesCase {
    const char* what;
    std::string text;
    // 0 means no limit, so only explicit breaks split the text.
    double maxWidth;  // at font size 20
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.what; }

class TextLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TextLinesTest, BreaksLines)
{
    EXPECT_EQ(TextMetrics::lines(GetParam().text, 20, GetParam().maxWidth), GetParam().lines) << GetParam().what;
}

// A line may fill the width exactly: eleven letters fit into 110. Past it, the break goes to the
// last blank after some text, or between characters if there is none. A line takes at least one
// character, so a 20 wide one still gets its own line at width 10 and the breaking comes to an
// end.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinesTest,
    ::testing::Values(LinesCase{"empty text has no lines", "", 100, {}},
                      LinesCase{"no width: one line", "hello world", 0, {"hello world"}},
                      LinesCase{"explicit breaks", "a\n\nb", 0, {"a", "", "b"}},
                      LinesCase{"fits", "hello world", 110, {"hello world"}},
                      LinesCase{"at the last blank", "hello big world", 100, {"hello big", "world"}},
                      LinesCase{"blanks at a wrap are dropped", "ab   cd", 30, {"ab", "cd"}},
                      LinesCase{"between characters without blanks", "abcdefg", 30, {"abc", "def", "g"}},
                      LinesCase{"chinese between characters", "中文字体", 40, {"中文", "字体"}},
                      LinesCase{"wrap and explicit break", "abcd\nef", 20, {"ab", "cd", "ef"}},
                      LinesCase{"a character wider than the width", "中a", 10, {"中", "a"}},
                      LinesCase{"leading blanks are no break point", "  abcdef", 40, {"  ab", "cdef"}}));

TEST(TextMetricsTest, BlockSizeFollowsLinesWhereTheAreaLeavesItOpen)
{
    // The widest line sets the width, 3 * 20 = 60, and two lines of 20 make the height.
    EXPECT_EQ(TextMetrics::blockSize("ab\n中文字", 20), (Size{60, 40}));
    // Seven letters wrap at 30 into three lines, giving a height of 60; a 0 in the area marks the
    // side to compute.
    EXPECT_EQ(TextMetrics::blockSize("abcdefg", 20, {30, 0}), (Size{30, 60}));
    EXPECT_EQ(TextMetrics::blockSize("abc", 20, {0, 100}), (Size{30, 100}));
    EXPECT_EQ(TextMetrics::blockSize("", 20), (Size{0, 0}));
}

}  // namespace
