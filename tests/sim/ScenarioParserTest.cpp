/*
 * Checks how one line of a scenario script becomes a command, or is refused. Two tables drive the
 * parser: good lines with the exact verb, arguments and remaining text they must give, and bad
 * lines with a part of the message their ScenarioError must carry. Separate tests cover lines that
 * give no command, the typing of values and the parsed JSON.
 */
#include "sim/ScenarioParser.h"

#include "sim/ScenarioError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One accepted line and what it must parse to. Each argument carries a flag that says whether it
// was quoted, and rest holds the tail that some commands take unsplit.
struct GoodLine {
    std::string what;
    std::string line;
    Verb verb;
    std::vector<Argument> args;
    std::string rest;
};

// GoogleTest finds this through the type's namespace and prints the short name in place of the
// struct's contents.
void PrintTo(const GoodLine& c, std::ostream* out) { *out << c.what; }

class ScenarioParserGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScenarioParserGoodLine, GivesTheCommandAsWritten)
{
    const auto& wanted = GetParam();
    // The 7 is an arbitrary line number that must come back unchanged in the command.
    auto command = ScenarioParser::parse(wanted.line, 7);
    // Stops here if there is no command, since the lines below read through the optional.
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->verb, wanted.verb);
    EXPECT_EQ(command->line, 7);
    EXPECT_EQ(command->args, wanted.args);
    EXPECT_EQ(command->rest, wanted.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioParserGoodLine,
    ::testing::Values(
        GoodLine{"plain_call", "call runBackpackLayer", Verb::Call, {{"runBackpackLayer", false}}, ""},
        GoodLine{"quoted_arguments",
                 "call runLoginActiveLayer \"http://a b\" 3",
                 Verb::Call,
                 {{"runLoginActiveLayer", false}, {"http://a b", true}, {"3", false}},
                 ""},
        // JSON runs to the end of the line as written, blanks, quotes and # included.
        GoodLine{"json_to_the_end",
                 "reply 831 File.Msg {\"a\": \"x # y\", \"b\" : [1, 2]}  ",
                 Verb::Reply,
                 {{"831", false}, {"File.Msg", false}},
                 "{\"a\": \"x # y\", \"b\" : [1, 2]}"},
        GoodLine{"hex", "reply-raw 830 0a0B", Verb::ReplyRaw, {{"830", false}, {"0a0B", false}}, ""},
        GoodLine{"empty_hex", "reply-raw 830 \"\"", Verb::ReplyRaw, {{"830", false}, {"", true}}, ""},
        GoodLine{"web_file",
                 "web /www/a 200 @answers/list.json",
                 Verb::Web,
                 {{"/www/a", false}, {"200", false}},
                 "@answers/list.json"},
        GoodLine{"quoted_value", "field 8 \"12\"", Verb::Field, {{"8", false}, {"12", true}}, ""},
        GoodLine{"negative_value", "item 1001 3 -5", Verb::Item, {{"1001", false}, {"3", false}, {"-5", false}}, ""},
        GoodLine{"indented_with_comment", "\t tick 0.5 # half a second", Verb::Tick, {{"0.5", false}}, ""},
        GoodLine{"escapes_in_quotes",
                 "type nameinput \"say \\\"hi\\\" \\\\ bye\"",
                 Verb::Type,
                 {{"nameinput", false}, {"say \"hi\" \\ bye", true}},
                 ""},
        GoodLine{"optional_missing", "tree", Verb::Tree, {}, ""},
        GoodLine{
            "drag_numbers", "drag list 0 -120.5", Verb::Drag, {{"list", false}, {"0", false}, {"-120.5", false}}, ""},
        GoodLine{"expect_as_written",
                 "expect   Label title \"欢迎\"  # not a comment\r",
                 Verb::Expect,
                 {},
                 "Label title \"欢迎\"  # not a comment"},
        GoodLine{"byte_order_mark", "\xEF\xBB\xBFquit", Verb::Quit, {}, ""}));

TEST(ScenarioParser, BlankAndCommentLinesGiveNoCommand)
{
    // No command is not an error: parsing returns an empty optional instead of throwing. The lone
    // carriage return is what a blank line of a file with Windows line ends leaves behind.
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        EXPECT_FALSE(ScenarioParser::parse(line, 1).has_value()) << line;
    }
}

TEST(ScenarioParser, ValuesAreNumbersUnlessQuoted)
{
    auto number = ScenarioParser::parse("field 3 500", 1);
    auto text = ScenarioParser::parse("field 3 \"500\"", 1);
    auto word = ScenarioParser::parse("field 8 小明", 1);
    // Index 1 is the second argument, as the verb is not counted. A word that is no number becomes
    // text without quotes, so quotes matter only to keep digits such as "500" as text.
    EXPECT_EQ(number->value(1), host::Value(500));
    EXPECT_EQ(text->value(1), host::Value("500"));
    EXPECT_EQ(word->value(1), host::Value("小明"));
}

TEST(ScenarioParser, JsonIsParsedForRepliesAndWebAnswers)
{
    // Besides the text in rest, the command carries the parsed value, so a caller need not parse
    // it again. An array is accepted at the top level as well as an object.
    EXPECT_EQ(ScenarioParser::parse("serve 831 F.M {\"items\":[1]}", 1)->json,
              nlohmann::json::parse("{\"items\":[1]}"));
    EXPECT_EQ(ScenarioParser::parse("web /x 500 [1,2]", 1)->json, nlohmann::json::parse("[1,2]"));
}

// One refused line. The message is only a fragment that the error text must contain, so wording
// around it may change.
struct BadLine {
    std::string what;
    std::string line;
    std::string message;
};

void PrintTo(const BadLine& c, std::ostream* out) { *out << c.what; }

class ScenarioParserBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScenarioParserBadLine, IsRefusedWithAMessageThatSaysWhy)
{
    try {
        ScenarioParser::parse(GetParam().line, 1);
        // Reached only if nothing was thrown. FAIL records the failure and returns; any exception
        // other than ScenarioError also fails the test, as it is not caught here.
        FAIL() << "accepted: " << GetParam().line;
    } catch (const ScenarioError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Quotes always mean text here, so "tap" is no command and "831" no CMD. 99999999999 is written as
// a whole number but exceeds a 32-bit int, whose limit is 2147483647. The word nan is refused
// although common number parsers accept it. Hex needs two digits a byte, so the three in abc fail.
// The 200'000 open brackets must end in the message about 256 levels, not in the general one for
// broken JSON. Argument names in the messages are those of the command's usage, such as
// JSON|@FILE.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioParserBadLine,
    ::testing::Values(BadLine{"unknown_command", "frobnicate 1", "unknown command \"frobnicate\""},
                      BadLine{"quoted_command", "\"tap\" x", "unknown command"},
                      BadLine{"missing_argument", "tap", "tap: missing NAME (tap NAME)"},
                      BadLine{"too_many", "tap a b", "tap: too many arguments"},
                      BadLine{"quit_with_argument", "quit now", "quit: too many arguments"},
                      BadLine{"word_for_number", "reply abc F.M {}", "CMD must be a whole number, not \"abc\""},
                      BadLine{"number_too_big", "reply 99999999999 F.M {}", "CMD must be a whole number"},
                      BadLine{"quoted_number", "reply \"831\" F.M {}", "CMD must be a whole number"},
                      BadLine{"missing_json", "reply 831 F.M", "reply: missing JSON"},
                      BadLine{"broken_json", "reply 831 F.M {\"a\":", "JSON is not valid JSON"},
                      BadLine{"json_nested_too_deep", "reply 831 F.M " + std::string(200'000, '['),
                              "JSON is nested deeper than 256 levels"},
                      BadLine{"odd_hex", "reply-raw 831 abc", "HEX must be hex digits in pairs"},
                      BadLine{"not_hex", "reply-raw 831 zz", "HEX must be hex digits in pairs"},
                      BadLine{"web_answer_not_json", "web /x 200 not json", "JSON|@FILE is not valid JSON"},
                      BadLine{"web_file_without_name", "web /x 200 @", "missing the file name after @"},
                      BadLine{"tick_word", "tick soon", "SECONDS must be a number"},
                      BadLine{"tick_nan", "tick nan", "SECONDS must be a number"},
                      BadLine{"drag_missing_dy", "drag list 1", "drag: missing DY"},
                      BadLine{"expect_without_text", "expect", "expect: missing TEXT"},
                      BadLine{"unclosed_quote", "type box \"open", "a quoted argument is not closed"},
                      BadLine{"text_after_quote", "type box \"a\"b", "a blank must follow the closing quote"}));

}  // namespace
