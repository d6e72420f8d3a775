/*
 * Tests the conversion between protobuf bytes and FieldTable at two levels. The codec tests
 * register compiled descriptor sets with a codec of their own, encode JSON tables, and decode both
 * the results and hand-built bytes, since malformed or unusual input cannot be had from the
 * encoder. The helper tests go through the static ProtobufHelper functions, which find and read
 * files through the engine and the host and feed the codec that funcGetProtobuf returns. Messages
 * must be registered before they are encoded or decoded; both fixtures capture log lines to tell
 * silent refusals from logged ones.
 */
#include "src/util/protobuf/ProtobufHelper.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "tests/support/SystemTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

std::string descriptorFile(const std::string& name)
{
    return engine::FileUtils::readFile(std::string(LOBBY_TEST_PB_DIR) + "/" + name).value_or("");
}

std::string varint(std::uint64_t value)
{
    // Seven bits go into each byte, lowest first, with the top bit set on all but the last. 300
    // becomes AC 02, and 0 still gives one byte.
    std::string bytes;
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
    return bytes + static_cast<char>(value);
}

// Field `number` holding the message `body`.
std::string nested(int number, const std::string& body)
{
    // The low three bits of the tag are the wire type, and 2 means length-delimited. nested(2,
    // "\x08\x01") gives 12 02 08 01. Texts and packed lists have the same form, so the tests use
    // it for them too.
    return varint(static_cast<std::uint64_t>(number) << 3 | 2) + varint(body.size()) + body;
}

// Gives each test a new codec with both descriptor sets registered. The ASSERTs in SetUp keep a
// test from running without its messages.
class ProtobufCodecTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(codec.registerDescriptorSet(descriptorFile("CodecTest.pb")));
        ASSERT_TRUE(codec.registerDescriptorSet(descriptorFile("CodecLegacy.pb")));
    }

    FieldTable decode(std::string_view message, std::string_view bytes)
    {
        auto table = codec.decode(message, bytes);
        EXPECT_TRUE(table) << message;
        return table.value_or(FieldTable{});
    }

    FieldTable roundTrip(std::string_view message, const json& fields)
    {
        auto bytes = codec.encode(message, fields);
        EXPECT_TRUE(bytes) << fields.dump();
        return decode(message, bytes.value_or(""));
    }

    // Declared before the sink, whose callback appends to it: members are destroyed in reverse
    // order, so the sink goes first.
    std::vector<std::string> logLines;
    engine::ScopedLogSink sink{[this](std::string_view line) { logLines.emplace_back(line); }};
    ProtobufCodec codec;
};

TEST_F(ProtobufCodecTest, EveryScalarTypeSurvivesARoundTrip)
{
    // Integers at the ends of their ranges show lost bits or signs. The blob holds a NUL and a
    // byte that is not valid UTF-8, hence the explicit length of 3.
    const json fields = {
        {"i32", -2147483648}, {"i64", std::numeric_limits<std::int64_t>::min()},
        {"u32", 4294967295u}, {"u64", std::numeric_limits<std::uint64_t>::max()},
        {"s32", -1234567}, {"s64", -9876543210LL}, {"flag", true},
        {"f32", 4000000000u}, {"f64", std::numeric_limits<std::uint64_t>::max()},
        {"sf32", -7}, {"sf64", -8}, {"real", 1.5}, {"precise", -0.1},
        {"name", "名字 with space"}, {"blob", std::string("\0\xff\x01", 3)}, {"color", 2},
    };
    EXPECT_EQ(roundTrip("CodecTest.Scalars", fields).toJson(), fields);
}

TEST_F(ProtobufCodecTest, IntegerFieldsAcceptDigitTextsAndEnumsTheirNames)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the digits must be parsed as an
    // integer. 5.0 passes for an int32 because it is whole, and an enum given by name comes back
    // as its number.
    FieldTable table = roundTrip("CodecTest.Scalars",
                                 {{"i64", "9007199254740993"}, {"u64", "18446744073709551615"}, {"i32", 5.0},
                                  {"color", "GREEN"}, {"real", "0.25"}});
    EXPECT_EQ(table["i64"].asInt(), 9007199254740993);
    EXPECT_EQ(table["u64"].asUInt(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(table["i32"].asInt(), 5);
    EXPECT_EQ(table["color"].asInt(), 2);
    EXPECT_EQ(table["real"].asDouble(), 0.25);
}

TEST_F(ProtobufCodecTest, ReadsVarintsOfEveryLengthAtTheEndOfTheBytesAndBeforeMore)
{
    // The literal is split because a hex escape takes in all hex digits that follow, so "\x0a0123"
    // would be read as one escape.
    const std::string more = "\x72\x0a" "0123456789";  // name, ten bytes of text
    for (int bits = 0; bits <= 63; bits += 7) {
        // Values on both sides of each length change: 127 takes one byte and 128 takes two, up to
        // ten bytes for 2^63 and for all ones, which reads back as -1. Each is decoded as the last
        // bytes and again with a text behind it, which would be misread if the varint took a wrong
        // number of bytes.
        for (const std::uint64_t value : {std::uint64_t{1} << bits, (std::uint64_t{1} << bits) - 1, ~std::uint64_t{0}}) {
            const std::string bytes = "\x10" + varint(value);  // i64
            EXPECT_EQ(decode("CodecTest.Scalars", bytes)["i64"].asInt(), static_cast<std::int64_t>(value)) << value;
            FieldTable followed = decode("CodecTest.Scalars", bytes + more);
            EXPECT_EQ(followed["i64"].asInt(), static_cast<std::int64_t>(value)) << value;
            EXPECT_EQ(followed["name"].asString(), "0123456789") << value;
        }
    }
}

TEST_F(ProtobufCodecTest, FieldsMissingFromTheBytesAreAbsentWhereTheyHavePresenceAndTheirDefaultsElsewhere)
{
    FieldTable scalars = decode("CodecTest.Scalars", "");
    EXPECT_EQ(scalars.toJson(), json::parse(R"({"i32": 0, "i64": 0, "u32": 0, "u64": 0, "s32": 0, "s64": 0,
        "flag": false, "f32": 0, "f64": 0, "sf32": 0, "sf64": 0, "real": 0.0, "precise": 0.0,
        "name": "", "blob": "", "color": 0})"));

    FieldTable backpack = decode("CodecTest.Backpack", "");
    EXPECT_TRUE(backpack["items"].isList());
    EXPECT_EQ(backpack["items"].size(), 0u);
    EXPECT_FALSE(backpack["best"].exists()) << "a message not sent";
    EXPECT_EQ(backpack["best"].key(), "best") << "declared members are all held";
    EXPECT_FALSE(backpack["undeclared"].exists());
    // Field 5 with length 0: an empty message that was sent is a table filled with defaults,
    // unlike one that was not sent.
    FieldTable emptyBest = decode("CodecTest.Backpack", std::string("\x2a\x00", 2));
    EXPECT_TRUE(emptyBest["best"].isTable());
    EXPECT_EQ(emptyBest["best"]["count"].asInt(-1), 0);

    // Declared defaults do not stand in for what the bytes left out.
    FieldTable legacy = decode("CodecLegacy.Defaults", "");
    for (const char* name : {"level", "title", "open", "rate", "big", "id"}) {
        EXPECT_FALSE(legacy[name].exists()) << name;
    }
    EXPECT_EQ(legacy.toJson(), json::object());
    // The six declared members are still counted although none has a value, while toJson leaves
    // out the absent ones.
    EXPECT_EQ(legacy.size(), 6u);
    // Zeros that were sent for fields 1, 2, 3 and 6 count as present. The two fields not sent,
    // rate and big, stay out of the result.
    FieldTable zeros = decode("CodecLegacy.Defaults", std::string("\x08\x00\x12\x00\x18\x00\x30\x00", 8));
    EXPECT_EQ(zeros.toJson(), json::parse(R"({"level": 0, "title": "", "open": false, "id": 0})"));
}

TEST_F(ProtobufCodecTest, FieldsMissingFromTheTableAreLeftOut)
{
    EXPECT_EQ(codec.encode("CodecTest.Scalars", json::object()), "");
    EXPECT_EQ(codec.encode("CodecTest.Scalars", {{"i32", nullptr}}), "");
    // A required field too: the server decides what it needs.
    EXPECT_EQ(codec.encode("CodecLegacy.Defaults", {{"level", 1}}), std::string("\x08\x01", 2));
}

TEST_F(ProtobufCodecTest, RepeatedAndNestedFieldsBecomeListsAndTablesInWireOrder)
{
    FieldTable table = roundTrip("CodecTest.Backpack", {
        {"result", 1},
        {"items", {{{"id", 7}, {"count", 2}}, {{"id", 8}, {"name", "rod"}}}},
        {"packed_ids", {3, 1, 2}}, {"plain_ids", {9, 8}},
        {"best", {{"id", 5}}}, {"tags", {"a", "b"}},
    });
    EXPECT_EQ(table["items"].size(), 2u);
    EXPECT_EQ(table["items"][0]["count"].asInt(), 2);
    EXPECT_EQ(table["items"][1]["name"].asString(), "rod");
    // The second item was given no count, so the default 0 comes back and not the fallback -1.
    EXPECT_EQ(table["items"][1]["count"].asInt(-1), 0);
    EXPECT_EQ(table["packed_ids"].toJson(), json({3, 1, 2}));
    EXPECT_EQ(table["plain_ids"].toJson(), json({9, 8}));
    EXPECT_EQ(table["best"]["id"].asInt(), 5);
    EXPECT_EQ(table["tags"].toJson(), json({"a", "b"}));

    FieldTable shelf = roundTrip("CodecTest.Shelf", json::parse(R"({"ids": [5, 6],
        "packs": [{"packed_ids": [1, 2], "items": [{"id": 1, "count": 4}]}, {"tags": ["x"]}]})"));
    EXPECT_EQ(shelf["ids"].toJson(), json({5, 6}));
    EXPECT_EQ(shelf["packs"].size(), 2u);
    EXPECT_EQ(shelf["packs"][0]["packed_ids"].toJson(), json({1, 2}));
    EXPECT_EQ(shelf["packs"][0]["items"][0]["count"].asInt(), 4);
    EXPECT_EQ(shelf["packs"][1]["tags"].toJson(), json({"x"}));
    // The first pack has an item, and it must not show up in the second.
    EXPECT_EQ(shelf["packs"][1]["items"].size(), 0u);
}

TEST_F(ProtobufCodecTest, AcceptsPackedAndUnpackedElementsInterleavedWithOtherFields)
{
    const std::string bytes = std::string("\x20\x05", 2)              // plain_ids 5, unpacked
                              + nested(2, std::string("\x08\x01", 2))  // items[0].id 1
                              + nested(3, "\x01\x02")                  // packed_ids 1 2
                              + std::string("\x08\x01", 2)             // result 1
                              + nested(4, "\x06\x07")                  // plain_ids 6 7, packed anyway
                              + std::string("\x18\x03", 2)             // packed_ids 3, unpacked anyway
                              + nested(2, std::string("\x08\x02", 2)); // items[1].id 2
    // The pieces of a list join in the order sent, even with other fields between them: 5 arrives
    // alone, and 6 and 7 later in one packed block.
    FieldTable table = decode("CodecTest.Backpack", bytes);
    EXPECT_EQ(table["plain_ids"].toJson(), json({5, 6, 7}));
    EXPECT_EQ(table["packed_ids"].toJson(), json({1, 2, 3}));
    EXPECT_EQ(table["items"][0]["id"].asInt(), 1);
    EXPECT_EQ(table["items"][1]["id"].asInt(), 2);
    EXPECT_EQ(table["result"].asInt(), 1);
}

TEST_F(ProtobufCodecTest, SkipsFieldsTheMessageDoesNotDeclare)
{
    const std::string unknown = std::string("\xf8\x06\x96\x01", 4)                 // 111: varint
                                + std::string("\xf9\x06", 2) + std::string(8, 'x') // 111: fixed64
                                + nested(112, "whatever")                          // 112: bytes
                                + std::string("\x85\x07", 2) + std::string(4, 'y'); // 112: fixed32
    // The unknown fields stand on both sides of count, so a skip of the wrong length would lose
    // count or fail the decode. The size stays 3, the members Item declares: unknown fields are
    // not added.
    FieldTable table = decode("CodecTest.Item", unknown + std::string("\x10\x04", 2) + unknown);
    EXPECT_EQ(table["count"].asInt(), 4);
    EXPECT_EQ(table.size(), 3u);
}

TEST_F(ProtobufCodecTest, FindsFieldsWhoseNumbersAreFarApart)
{
    FieldTable table = roundTrip("CodecTest.Sparse", {{"low", 1}, {"high", 2}});
    EXPECT_EQ(table["low"].asInt(), 1);
    EXPECT_EQ(table["high"].asInt(), 2);
}

struct Malformed {
    const char* why;
    const char* message;
    // A std::string, so that cases with a NUL byte can be given with their length.
    std::string bytes;
};

TEST_F(ProtobufCodecTest, BytesThatAreNotTheMessageDoNotDecode)
{
    // Nine varint bytes carry 63 bits, so a tenth may add only bit 63; the 02 in "varint above 64
    // bits" would be bit 64. In "text past its message" the text claims five bytes, and the outer
    // body does have that many left, so only a check against the end of the inner message refuses
    // it. The group cases use wire types 3 and 4, which are refused for declared and unknown
    // fields alike.
    const std::vector<Malformed> cases = {
        {"value missing", "CodecTest.Item", "\x08"},
        {"varint cut short", "CodecTest.Item", "\x08\x80"},
        {"varint of eleven bytes", "CodecTest.Item", "\x08" + std::string(10, '\xff') + "\x01"},
        {"varint above 64 bits", "CodecTest.Item", "\x08" + std::string(9, '\xff') + "\x02"},
        {"tag above 32 bits", "CodecTest.Item", "\x80\x80\x80\x80\x80\x01"},
        {"field number 0", "CodecTest.Item", std::string("\x00\x01", 2)},
        {"text longer than the body", "CodecTest.Item", "\x1a\x05" "ab"},
        {"integer sent as text", "CodecTest.Item", std::string("\x0a\x01\x00", 3)},
        {"text sent as varint", "CodecTest.Item", "\x18\x01"},
        {"fixed32 cut short", "CodecTest.Scalars", "\x45\x01\x02"},
        {"fixed64 cut short", "CodecTest.Scalars", "\x49\x01\x02\x03"},
        {"group", "CodecTest.Item", "\x0b\x0c"},
        {"unknown group", "CodecTest.Item", "\xfb\x07\xfc\x07"},
        {"wire type 7", "CodecTest.Item", "\x0f"},
        {"nested message cut short", "CodecTest.Backpack", nested(2, "\x08")},
        {"length past the body", "CodecTest.Backpack", "\x12\x05\x08\x01"},
        {"text past its message", "CodecTest.Backpack", nested(2, "\x1a\x05" "ab") + "\x08\x01\x08\x01"},
        {"packed element cut short", "CodecTest.Backpack", nested(3, "\x01\x80")},
        {"packed length past the body", "CodecTest.Backpack", "\x1a\x09\x01"},
    };
    for (const Malformed& c : cases) EXPECT_FALSE(codec.decode(c.message, c.bytes)) << c.why;
    EXPECT_TRUE(logLines.empty()) << "the codec leaves logging to the caller";
}

TEST_F(ProtobufCodecTest, RefusesNestingDeeperThanSixtyFour)
{
    // Starts from value = 1 and wraps it in field 2 once per level: chain(2) is 12 04 12 02 08 01.
    // The outermost message is not counted, so 64 wraps pass and 65 do not.
    auto chain = [](int depth) {
        std::string bytes = "\x08\x01";
        for (int i = 0; i < depth; ++i) bytes = nested(2, bytes);
        return bytes;
    };
    FieldTable deepest = decode("CodecTest.Chain", chain(64));
    for (int i = 0; i < 64; ++i) deepest = deepest["next"];
    EXPECT_EQ(deepest["value"].asInt(), 1);
    EXPECT_FALSE(codec.decode("CodecTest.Chain", chain(65)));
}

TEST_F(ProtobufCodecTest, TablesThatDoNotFitTheMessageAreRefusedWithoutTheirValues)
{
    // Covers an undeclared name, values out of range or of the wrong kind, and a list in place of
    // a table. "secret" and 31415926 are markers: the log may say what went wrong but must not
    // repeat the value.
    for (const char* fields : {
             R"({"nope": 1})", R"({"i32": "secret12a"})", R"({"i32": 2147483648})", R"({"i32": 1.5})",
             R"({"u32": -1})", R"({"flag": 1})", R"({"name": 31415926})", R"({"color": "BLUE"})",
             R"({"real": "secret"})", "[1, 2]"}) {
        EXPECT_FALSE(codec.encode("CodecTest.Scalars", json::parse(fields))) << fields;
    }
    // These braces build the object {"id": 1}, because nlohmann takes a list of name and value
    // pairs as an object. The extra pair in the "nope" case below makes it a list holding one
    // table.
    EXPECT_FALSE(codec.encode("CodecTest.Backpack", {{"items", {{"id", 1}}}})) << "a list is needed";
    EXPECT_FALSE(codec.encode("CodecTest.Backpack", {{"best", 3}}));
    EXPECT_FALSE(codec.encode("CodecTest.Backpack", {{"items", {{{"nope", 1}}}}}));
    EXPECT_FALSE(codec.encode("CodecTest.Missing", json::object()));
    // Without this, the loop below would pass on an empty log.
    ASSERT_FALSE(logLines.empty());
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("31415926"), std::string::npos) << line;
    }
}

TEST_F(ProtobufCodecTest, KnowsOnlyRegisteredMessages)
{
    EXPECT_TRUE(codec.messageExists("CodecTest.Backpack"));
    EXPECT_FALSE(codec.messageExists("CodecTest.Nothing"));
    // Another test registers this name with the codec behind ProtobufHelper; a codec made here
    // must not know it.
    EXPECT_FALSE(codec.messageExists("SchemaText.Greeting"));
    EXPECT_FALSE(codec.decode("CodecTest.Nothing", ""));
}

TEST_F(ProtobufCodecTest, RegisteringAFileAgainIsHarmless)
{
    EXPECT_TRUE(codec.registerDescriptorSet(descriptorFile("CodecTest.pb")));
    EXPECT_EQ(roundTrip("CodecTest.Item", {{"id", 3}})["id"].asInt(), 3);
}

TEST_F(ProtobufCodecTest, BytesThatAreNotADescriptorSetChangeNothing)
{
    // Field 1 claims five bytes and four follow. Unlike a failed decode, a failed registration is
    // logged by the codec itself, and messages registered earlier stay usable.
    EXPECT_FALSE(codec.registerDescriptorSet("\x0a\x05junk"));
    EXPECT_FALSE(logLines.empty());
    EXPECT_TRUE(codec.messageExists("CodecTest.Item"));
}

TEST(ProtobufCodecLifetimeTest, DecodedTablesOutliveTheirCodec)
{
    FieldTable table;
    {
        ProtobufCodec codec;
        ASSERT_TRUE(codec.registerDescriptorSet(descriptorFile("CodecTest.pb")));
        // Both the text and the member names are read after the codec is gone, so the table cannot
        // depend on the codec's life for either.
        table = codec.decode("CodecTest.Item", "\x1a\x03rod").value_or(FieldTable{});
    }
    EXPECT_EQ(table["name"].asString(), "rod");
    EXPECT_EQ(table.toJson(), json::parse(R"({"id": 0, "count": 0, "name": "rod"})"));
}

class ProtobufHelperTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        engine::Director::get().fileUtils().addSearchPath(LOBBY_TEST_PB_DIR);
        engine::Director::get().fileUtils().addSearchPath(LOBBY_TEST_DATA_DIR);
    }

    std::vector<std::string> logLines;
    // As a member it is in place before SetUp runs, so lines logged during setup can be captured
    // too.
    engine::ScopedLogSink sink{[this](std::string_view line) { logLines.emplace_back(line); }};
};

TEST_F(ProtobufHelperTest, RegistersADescriptorFileReadThroughTheHost)
{
    ProtobufHelper::funcRegisterPBFile("CodecTest.pb");
    ProtobufHelper::funcRegisterPBFile("CodecTest.pb");
    // Registering the same path twice reads the file twice, and the repeat logs nothing.
    EXPECT_EQ(host->callsNamed("bsReadFile").size(), 2u);
    ProtobufCodec& codec = ProtobufHelper::funcGetProtobuf();
    EXPECT_TRUE(codec.messageExists("CodecTest.Backpack"));
    auto bytes = codec.encode("CodecTest.Item", {{"id", 9}});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(codec.decode("CodecTest.Item", *bytes).value_or(FieldTable{})["id"].asInt(), 9);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ProtobufHelperTest, NoPathDoesNothing)
{
    ProtobufHelper::funcRegisterPBFile("");
    ProtobufHelper::funcRegisterProtoFile("");
    EXPECT_TRUE(host->callsNamed("bsReadFile").empty());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ProtobufHelperTest, MissingOrUnreadableFilesAreLoggedAndChangeNothing)
{
    ProtobufHelper::funcRegisterPBFile("Absent.pb");
    EXPECT_TRUE(host->callsNamed("bsReadFile").empty());
    // The first file is found on no search path, so the host is not asked to read it. This one is
    // found but the read fails. Each failure logs one line, which makes the two expected below.
    host->setFileReader([](const std::string&) { return std::nullopt; });
    ProtobufHelper::funcRegisterPBFile("CodecLegacy.pb");
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_FALSE(ProtobufHelper::funcGetProtobuf().messageExists("CodecLegacy.Defaults"));
}

TEST_F(ProtobufHelperTest, RegistersSchemaTextThroughTheParser)
{
    ProtobufHelper::funcRegisterProtoFile("proto/SchemaText.proto");
    ProtobufCodec& codec = ProtobufHelper::funcGetProtobuf();
    ASSERT_TRUE(codec.messageExists("SchemaText.Greeting"));
    auto bytes = codec.encode("SchemaText.Greeting", {{"text", "hi"}, {"times", 2}});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(codec.decode("SchemaText.Greeting", *bytes).value_or(FieldTable{})["text"].asString(), "hi");
}

TEST_F(ProtobufHelperTest, SchemaTextThatDoesNotParseChangesNothing)
{
    const auto folder = std::filesystem::path(::testing::TempDir()) / "protobuf-helper-test";
    std::filesystem::create_directories(folder);
    // The field has a type but no name. The temporary stream closes at the end of this statement,
    // so the text is on disk before the helper reads it.
    std::ofstream(folder / "Broken.proto") << "syntax = \"proto3\";\npackage Broken;\nmessage Oops { int32 = 1; }\n";
    ProtobufHelper::funcRegisterProtoFile((folder / "Broken.proto").string());
    EXPECT_FALSE(logLines.empty());
    EXPECT_FALSE(ProtobufHelper::funcGetProtobuf().messageExists("Broken.Oops"));
    // Runs even when a check above fails, because EXPECT does not leave the test.
    std::filesystem::remove_all(folder);
}

}  // namespace
