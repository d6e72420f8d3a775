/*
 * Exercises FieldTable, a read-only view into a JSON document, from parsing through look-up,
 * conversion and iteration back to JSON. Most tests build a table from text with parse() and walk
 * it with operator[], where a missing step gives an absent value instead of an error. Two ways of
 * reading are compared: the opt/as calls convert leniently and fall back, while the keyed
 * read<T>() refuses what does not fit T and logs the field's name. Later tests cover what views
 * and iterators keep alive, and the depth limit that applies before any recursion. Tests that look
 * at logging install a ScopedLogSink first.
 */
#include "src/util/protobuf/FieldTable.h"

#include "engine/JsonDepth.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

FieldTable parse(std::string_view text)
{
    // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void. A
    // failed parse is recorded against the test and the caller carries on with an empty table.
    auto table = FieldTable::parseJson(text);
    EXPECT_TRUE(table) << text;
    return table.value_or(FieldTable{});
}

TEST(FieldTableTest, ReachesNestedValuesAndGivesAbsentForAnythingMissing)
{
    FieldTable resp = parse(R"({"result": 0, "items": [{"id": 7, "count": 3}, {"id": 8, "count": "12"}]})");
    EXPECT_TRUE(resp.isTable());
    EXPECT_EQ(resp["items"][0]["count"].asInt(), 3);
    EXPECT_EQ(resp["items"][1]["count"].asInt(), 12);
    EXPECT_EQ(resp["items"].size(), 2u);

    // Covers an unknown key, an index past the end, a negative index, a key used on a list, an
    // index or key used on a number, and a chain that goes on from an absent value. All of them
    // must behave alike, so callers can chain look-ups without checking between steps.
    const std::vector<FieldTable> absent = {
        resp["missing"], resp["items"][2], resp["items"][-1], resp["items"]["id"],
        resp["result"][0], resp["result"]["x"], resp["missing"]["deeper"][3],
    };
    for (const FieldTable& value : absent) {
        EXPECT_TRUE(value.isNull());
        EXPECT_FALSE(value.exists());
        EXPECT_EQ(value.size(), 0u);
        EXPECT_EQ(value.asInt(-1), -1);
        EXPECT_EQ(value.asString("none"), "none");
        EXPECT_EQ(value.begin(), value.end());
    }
}

struct ReadCase {
    const char* json;
    std::optional<std::int64_t> integer;
    std::optional<double> number;
    std::optional<std::string> text;
};

TEST(FieldTableTest, ReadsNumbersFromNumbersAndWholeNumberTexts)
{
    // A fractional number is cut toward zero by optInt (3.75 gives 3, -3.75 gives -3), but a text
    // must itself be a whole number, so "1.5" has a double and no integer. 1e300 is beyond int64
    // and gives nothing instead of a wrapped value. Booleans, null and containers convert to none
    // of the three.
    const std::vector<ReadCase> cases = {
        {"123", 123, 123.0, "123"},
        {"-5", -5, -5.0, "-5"},
        {R"("123")", 123, 123.0, "123"},
        {R"("-42")", -42, -42.0, "-42"},
        {R"("12a")", std::nullopt, std::nullopt, "12a"},
        {R"("")", std::nullopt, std::nullopt, ""},
        {R"(" 12")", std::nullopt, std::nullopt, " 12"},
        {R"("1.5")", std::nullopt, 1.5, "1.5"},
        {"3.75", 3, 3.75, "3.75"},
        {"-3.75", -3, -3.75, "-3.75"},
        {"1e300", std::nullopt, 1e300, "1e+300"},
        {"true", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt, std::nullopt},
        {R"({"a": 1})", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const ReadCase& c : cases) {
        // Wrapped in a table so that each value is read as a member, the way a reply field is.
        FieldTable value = parse(std::string(R"({"v": )") + c.json + "}")["v"];
        EXPECT_EQ(value.optInt(), c.integer) << c.json;
        EXPECT_EQ(value.optDouble(), c.number) << c.json;
        EXPECT_EQ(value.optString(), c.text) << c.json;
        EXPECT_EQ(value.asInt(-9), c.integer.value_or(-9)) << c.json;
    }
}

TEST(FieldTableTest, KeepsUnsignedValuesAboveTheSignedRangeExact)
{
    // The value is 2^64 - 1. It has no int64 form, and a detour through double would round it to
    // 2^64, so the exact text and the uint64 maximum show that it was stored unsigned.
    FieldTable value = parse(R"({"v": 18446744073709551615})")["v"];
    EXPECT_TRUE(value.isNumber());
    EXPECT_EQ(value.optInt(), std::nullopt);
    EXPECT_EQ(value.asUInt(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(value.asString(), "18446744073709551615");
    EXPECT_EQ(parse(R"({"v": -1})")["v"].optUInt(), std::nullopt);
    EXPECT_EQ(parse(R"({"v": "18446744073709551615"})")["v"].asUInt(), std::numeric_limits<std::uint64_t>::max());
}

TEST(FieldTableTest, ReadsBooleansOnlyFromBooleans)
{
    FieldTable resp = parse(R"({"yes": true, "no": false, "one": 1, "text": "true"})");
    EXPECT_TRUE(resp["yes"].isBool());
    EXPECT_TRUE(resp["yes"].asBool());
    EXPECT_EQ(resp["no"].optBool(), false);
    EXPECT_EQ(resp["one"].optBool(), std::nullopt);
    EXPECT_EQ(resp["text"].optBool(), std::nullopt);
}

TEST(FieldTableTest, JsonNullIsAbsent)
{
    FieldTable resp = parse(R"({"gone": null, "list": [null, 1]})");
    EXPECT_FALSE(resp["gone"].exists());
    EXPECT_TRUE(resp["list"][0].isNull());
    EXPECT_EQ(resp["list"][1].asInt(), 1);
    EXPECT_TRUE(parse("null").isNull());
}

TEST(FieldTableTest, TextThatIsNotJsonGivesNothing)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the bytes after an embedded NUL. Built from a plain const char*,
    // "[1]\0<html>" would end at the NUL and become the valid text "[1]", and the case would prove
    // nothing.
    for (const std::string_view text : {""sv, "{"sv, R"({"a": })"sv, "[1,]"sv, "nul"sv, "{\"a\": 1} trailing"sv,
                                        "'single'"sv, "[1]\0<html>"sv, "[1] \0"sv, "{}\0"sv, "[1] []"sv}) {
        EXPECT_FALSE(FieldTable::parseJson(text)) << text;
    }
    // White space around the one value is JSON's own.
    EXPECT_TRUE(FieldTable::parseJson(" \t\r\n[1] \t\r\n"));

    std::vector<std::string> logged;
    // Installed after the loop above, so the refusals there do not count toward the single
    // expected line.
    const engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};
    EXPECT_FALSE(FieldTable::parseJson("[1]\0<html>"sv));
    EXPECT_EQ(logged, (std::vector<std::string>{"json: a JSON text holds a NUL byte; not JSON"}));
}

TEST(FieldTableTest, IteratesListElementsInOrderAndTableMembersWithTheirKeys)
{
    FieldTable resp = parse(R"({"list": [3, 1, 2], "table": {"b": 2, "a": 1}})");
    std::vector<std::int64_t> elements;
    for (const FieldTable& element : resp["list"]) elements.push_back(element.asInt());
    EXPECT_EQ(elements, (std::vector<std::int64_t>{3, 1, 2}));

    std::vector<std::string> members;
    for (const FieldTable& member : resp["table"]) {
        members.push_back(std::string(member.key()) + "=" + member.asString());
    }
    // Members come out sorted by key, not in the order written: the text has b before a. List
    // elements have an empty key.
    EXPECT_EQ(members, (std::vector<std::string>{"a=1", "b=2"}));
    EXPECT_EQ(resp["list"][0].key(), "");
}

TEST(FieldTableTest, AnIteratorKeepsTheDocumentAndCopiesOfItsElementsStayPut)
{
    // Both iterators are used after the list they came from is destroyed. From id 1, ++it moves to
    // 2, it++ yields 2 and moves to 3, and the last ++it reaches end. The copy taken first must
    // still say 1, so it cannot refer to storage that the iterator reuses as it moves.
    FieldTable::Iterator it;
    FieldTable::Iterator end;
    {
        FieldTable list = parse(R"({"list": [{"id": 1}, {"id": 2}, {"id": 3}]})")["list"];
        it = list.begin();
        end = list.end();
    }
    const FieldTable first = *it;
    ++it;
    EXPECT_EQ(it->read<int>("id"), 2);
    EXPECT_EQ((*it++).read<int>("id"), 2);
    EXPECT_EQ(it->read<int>("id"), 3);
    EXPECT_EQ(first.read<int>("id"), 1);
    EXPECT_EQ(++it, end);
}

// The expected result of reading one JSON value as four types; none marks a refusal or an absent
// value.
struct WholeReadCase {
    const char* json;
    std::optional<std::int32_t> int32;
    std::optional<std::int64_t> int64;
    std::optional<std::uint64_t> uint64;
    std::optional<double> number;
    // Log lines the int32 read writes: a refusal names the field, absence says nothing.
    std::size_t int32Logged;
};

TEST(FieldTableTest, TheKeyedReadGivesAWholeNumberOnlyWhenItFitsTheCallersType)
{
    const auto none = std::nullopt;
    // 4294967397 is 2^32 + 101: cutting it to 32 bits would give a plausible 101, so the int32
    // read must refuse it. 9.3e18 lies between the int64 maximum (about 9.22e18) and the uint64
    // maximum, so it fits only the unsigned type and double. 102.0 counts as whole while 101.5 is
    // refused, unlike optInt, which would cut it. 0x1p64 is 2^64, the double nearest to the uint64
    // maximum.
    const std::vector<WholeReadCase> cases = {
        {"101", 101, 101, 101u, 101.0, 0},
        {"-5", -5, -5, none, -5.0, 0},
        {R"("102")", 102, 102, 102u, 102.0, 0},
        {R"("-7")", -7, -7, none, -7.0, 0},
        {"4294967397", none, 4294967397, 4294967397u, 4294967397.0, 1},
        {"2147483648", none, 2147483648, 2147483648u, 2147483648.0, 1},
        {"-2147483648", INT32_MIN, INT32_MIN, none, -2147483648.0, 0},
        {"18446744073709551615", none, none, UINT64_MAX, 0x1p64, 1},
        {R"("18446744073709551615")", none, none, UINT64_MAX, 0x1p64, 1},
        {R"("99999999999999999999")", none, none, none, 1e20, 1},
        {"101.5", none, none, none, 101.5, 1},
        {"102.0", 102, 102, 102u, 102.0, 0},
        {"-0.5", none, none, none, -0.5, 1},
        {"9.3e18", none, none, 9300000000000000000u, 9.3e18, 1},
        {"1e300", none, none, none, 1e300, 1},
        {R"("101.5")", none, none, none, 101.5, 1},
        {R"("12a")", none, none, none, none, 1},
        {R"("")", none, none, none, none, 1},
        {R"("+5")", none, none, none, none, 1},
        {"true", none, none, none, none, 1},
        {"[1]", none, none, none, none, 1},
        {"null", none, none, none, none, 0},
    };
    for (const WholeReadCase& c : cases) {
        const FieldTable resp = parse(std::string(R"({"action": )") + c.json + "}");
        std::vector<std::string> logged;
        {
            // The inner scope limits the captured lines to the int32 read. The quiet sink further
            // down swallows the refusals of the other types, which are not counted.
            engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};
            EXPECT_EQ(resp.read<std::int32_t>("action"), c.int32) << c.json;
        }
        EXPECT_EQ(logged.size(), c.int32Logged) << c.json;
        for (const std::string& line : logged) EXPECT_NE(line.find("\"action\""), std::string::npos) << line;
        engine::ScopedLogSink quiet{[](std::string_view) {}};
        EXPECT_EQ(resp.read<std::int64_t>("action"), c.int64) << c.json;
        EXPECT_EQ(resp.read<std::uint64_t>("action"), c.uint64) << c.json;
        EXPECT_EQ(resp.read<double>("action"), c.number) << c.json;
    }
}

TEST(FieldTableTest, TheKeyedReadGivesTextsAndBooleansOfTheirOwnKindAndNothingForAbsence)
{
    FieldTable resp = parse(R"({"nick": "鱼", "id": 42, "flag": true, "zero": 0, "none": null})");
    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};
    EXPECT_EQ(resp.read<std::string_view>("nick"), "鱼");
    EXPECT_EQ(resp.read<std::string>("nick"), "鱼");
    EXPECT_EQ(resp.read<std::string>("id"), "42");
    EXPECT_EQ(resp.read<bool>("flag"), true);
    EXPECT_EQ(resp.read<std::int64_t>("zero"), 0);
    EXPECT_TRUE(logged.empty());
    for (const char* key : {"none", "missing"}) {
        EXPECT_FALSE(resp.read<int>(key)) << key;
        EXPECT_FALSE(resp.read<std::string_view>(key)) << key;
        EXPECT_FALSE(resp.read<bool>(key)) << key;
    }
    EXPECT_FALSE(FieldTable{}.read<int>("id"));
    EXPECT_FALSE(resp["nick"].read<int>("id")) << "only a table has members";
    EXPECT_TRUE(logged.empty()) << "absence is silent";
    // Three present values of the wrong kind give one log line apiece. The number 42 reads as
    // std::string above but not as std::string_view, and 0 does not stand for false.
    EXPECT_FALSE(resp.read<std::string_view>("id"));
    EXPECT_FALSE(resp.read<bool>("zero"));
    EXPECT_FALSE(resp.read<int>("nick"));
    EXPECT_EQ(logged.size(), 3u);
}

TEST(FieldTableTest, FindsMembersWhateverTheLengthOfTheirNames)
{
    // The lengths lie on both sides of 255 and 65535, the largest counts that fit one and two
    // bytes. If a length were cut to one byte, the 256-letter name would look as long as the empty
    // one; 70000 and 70001 test the same beyond two bytes.
    const std::string longName(70000, 'k');
    const std::string longerName = longName + "k";
    FieldTable table = FieldTable::fromJson({{"", 1}, {longName, 2}, {longerName, 3}, {"count", 4}, {"color", 5},
                                             {std::string(254, 'k'), 6}, {std::string(255, 'k'), 7},
                                             {std::string(256, 'k'), 8}});
    EXPECT_EQ(table[""].asInt(), 1);
    EXPECT_EQ(table[longName].asInt(), 2);
    EXPECT_EQ(table[longerName].asInt(), 3);
    EXPECT_EQ(table.read<int>(longerName), 3);
    EXPECT_FALSE(table[longName + "kk"].exists());
    // Names of one length and first letter.
    EXPECT_EQ(table["count"].asInt(), 4);
    EXPECT_EQ(table["color"].asInt(), 5);
    EXPECT_FALSE(table["coast"].exists());
    EXPECT_EQ(table[std::string(254, 'k')].asInt(), 6);
    EXPECT_EQ(table[std::string(255, 'k')].asInt(), 7);
    EXPECT_EQ(table[std::string(256, 'k')].asInt(), 8);
    EXPECT_FALSE(table[std::string(257, 'k')].exists());
}

// A look-up starts where the last one found its member: any order of reads,
// on tables of other shapes met by the same iterator, still finds each one.
TEST(FieldTableTest, FindsEachMemberWhateverWasReadBefore)
{
    const FieldTable list = parse(R"([{"a": 1, "b": 2, "c": 3}, {"c": 30}, {}, {"b": 200, "d": 400, "a": 100},
                                      {"a": 1000, "b": 2000, "c": 3000, "d": 4000, "e": 5000}])");
    // The orders run forward, backward, and with repeats and an unknown name. On {"c": 30} the
    // third order must give 30 30 -1 -1 -1 -1 -1: a position remembered from the table before must
    // neither hide a member nor invent one.
    const std::vector<std::vector<std::string_view>> orders{
        {"a", "b", "c", "d", "e"}, {"e", "d", "c", "b", "a"}, {"c", "c", "a", "zz", "a", "e", "b"}};
    for (const auto& order : orders) {
        std::vector<std::string> seen;
        for (const auto& table : list) {
            std::string line;
            for (const auto key : order) line += std::to_string(table.read<int>(key).value_or(-1)) + " ";
            seen.push_back(line);
        }
        for (std::size_t element = 0; element < seen.size(); ++element) {
            std::string expected;
            // Reaches the member by index and operator[] instead of through the iterator, so the
            // two ways check each other.
            for (const auto key : order) expected += std::to_string(list[element][key].asInt(-1)) + " ";
            EXPECT_EQ(seen[element], expected) << "element " << element << ", order starting " << order.front();
        }
    }
}

TEST(FieldTableTest, ConvertsBackToTheJsonItCameFrom)
{
    // Includes a null inside a list, which must keep its place, an empty list, an empty table and
    // a number above the int64 range.
    const auto json = nlohmann::json::parse(
        R"({"a": [1, -2, 2.5, "x", true, null, {"b": []}], "c": {}, "d": 18446744073709551615})");
    EXPECT_EQ(FieldTable::fromJson(json).toJson(), json);
    EXPECT_TRUE(FieldTable().toJson().is_null());
}

TEST(FieldTableTest, AViewKeepsItsDocumentAlive)
{
    FieldTable inner;
    {
        FieldTable resp = parse(R"({"a": {"b": "kept"}})");
        // Once resp is gone, inner is the one view left on the document, so the text stays
        // readable only if the view shares ownership.
        inner = resp["a"]["b"];
    }
    EXPECT_EQ(inner.asString(), "kept");
}

// Nesting deep enough to exhaust the stack never reaches a recursion.
TEST(FieldTableTest, JsonNestedDeeperThanTheLimitIsRefusedWithALogLineBeforeAnyRecursion)
{
    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};
    // nested(2) gives "[[7]]": the depth counts the brackets around the number, not the number
    // itself.
    const auto nested = [](int depth) { return std::string(depth, '[') + "7" + std::string(depth, ']'); };
    const auto deepest = FieldTable::parseJson(nested(engine::kMaxJsonDepth));
    ASSERT_TRUE(deepest);
    FieldTable innermost = *deepest;
    for (int i = 0; i < engine::kMaxJsonDepth; ++i) innermost = innermost[0];
    EXPECT_EQ(innermost.asInt(), 7);
    EXPECT_TRUE(deepest->toJson().is_array());
    EXPECT_TRUE(FieldTable::parseJson(R"(["[[[[", {"a\"{{{": "]]"}])")) << "brackets in texts are text";
    EXPECT_TRUE(logged.empty());

    EXPECT_FALSE(FieldTable::parseJson(nested(engine::kMaxJsonDepth + 1)));
    EXPECT_FALSE(FieldTable::parseJson(nested(200'000)));
    // Built from the inside out with moves, so that adding a level does not copy all the levels
    // below it.
    nlohmann::json deep = 1;
    for (int i = 0; i < 200'000; ++i) {
        auto outer = nlohmann::json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    // fromJson returns a table and not an optional, so its refusal shows as a null table. With the
    // two refused texts above, that makes the three log lines expected below.
    EXPECT_TRUE(FieldTable::fromJson(deep).isNull());
    ASSERT_EQ(logged.size(), 3u);
    for (const auto& line : logged) EXPECT_NE(line.find("nested deeper than 256 levels"), std::string::npos) << line;
}

}  // namespace
