#include "engine/Log.h"
#include "engine/WallClock.h"
#include "host/RecordingHost.h"
#include "src/util/error/ErrorInfo.h"
#include "src/util/text/HexText.h"
#include "src/util/text/ItemTexts.h"
#include "src/util/lists/ListUtils.h"
#include "src/util/numbers/PointMath.h"
#include "src/util/numbers/RandomSeeding.h"
#include "src/util/numbers/RandomSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(HexTextTest, WholeNumbersToHexAndBack)
{
    struct Case {
        std::string text;
        std::optional<std::string> hex;
        std::optional<std::string> decimal;
    };
    // Each row goes through both converters, so either notation is accepted as input by both. Hex
    // needs its 0x prefix, which is why "ff" is refused. The range is that of a signed 64-bit
    // integer: 9223372036854775808 is one too large, yet the same digits with a minus sign still
    // fit.
    const Case cases[] = {
        {"255", "0xff", "255"},
        {"0", "0", "0"},
        {"0xff", "0xff", "255"},
        {"-0x10", "-0x10", "-16"},
        {"-255", "-0xff", "-255"},
        {"9223372036854775807", "0x7fffffffffffffff", "9223372036854775807"},
        {"-9223372036854775808", "-0x8000000000000000", "-9223372036854775808"},
        {"ff", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"0x", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
    };
    engine::ScopedLogSink quiet([](std::string_view) {});
    for (const auto& c : cases) {
        EXPECT_EQ(Decimal2Hex(c.text), c.hex) << c.text;
        EXPECT_EQ(Hex2Decimal(c.text), c.decimal) << c.text;
    }
    EXPECT_EQ(Decimal2Hex(std::int64_t{255}), "0xff");
    EXPECT_EQ(Decimal2Hex(std::int64_t{0}), "0");
}

TEST(HexTextTest, ColoursToAndFromHex)
{
    EXPECT_EQ(RGBConvertToHEX({255, 136, 0}), "ff8800");
    EXPECT_EQ(RGBConvertToHEX({0, 1, 16}), "000110");

    struct Case {
        std::string text;
        std::optional<engine::Color3B> colour;
    };
    // The last six characters are what counts: "anything0a0b0c" gives 0a, 0b, 0c, hence 10, 11,
    // 12. In "ff-800" the middle pair is "-8", which must not pass as a signed number.
    const Case cases[] = {
        {"ff8800", engine::Color3B{255, 136, 0}},
        {"#FF8800", engine::Color3B{255, 136, 0}},
        {"anything0a0b0c", engine::Color3B{10, 11, 12}},
        {"f8800", std::nullopt},
        {"ff88zz", std::nullopt},
        {"ff-800", std::nullopt},
    };
    engine::ScopedLogSink quiet([](std::string_view) {});
    for (const auto& c : cases) EXPECT_EQ(convertColor(c.text), c.colour) << c.text;
}

TEST(PointMathTest, DistanceAndAngle)
{
    EXPECT_DOUBLE_EQ(getDistanceBy2Point(1, 2, 4, 6), 5);
    struct Case {
        double x2, y2, degrees;
    };
    // atan2 takes the horizontal difference first, so straight up is 0 - 90.
    for (const auto& c : {Case{0, 1, -90}, Case{1, 0, 0}, Case{0, -1, 90}, Case{-1, 0, -180}, Case{1, 1, -45}}) {
        // For the point (-1, 0), atan2(-1, 0) is -90 degrees, and taking off 90 gives -180, which
        // is not wrapped to 180.
        EXPECT_NEAR(getAngleBy2Point(0, 0, c.x2, c.y2), c.degrees, 1e-9) << c.x2 << "," << c.y2;
    }
}

TEST(ItemTextsTest, ReplacesBrackets)
{
    EXPECT_EQ(replaceStr("[a]b[]"), "△a▽b△▽");
    EXPECT_EQ(replaceStr("鱼"), "鱼");
}

TEST(ItemTextsTest, ReadsIdsAndCountsAsNumbersOrTexts)
{
    using host::Value;
    std::vector<std::string> logged;
    // Declared after the vector it captures by reference, so the sink is destroyed first.
    engine::ScopedLogSink sink([&](std::string_view line) { logged.emplace_back(line); });

    EXPECT_EQ(getId_Number("1001:5#007:12#"), (std::vector<IdNumber>{{Value(1001), Value(5)}, {Value(7), Value(12)}}));
    EXPECT_EQ(getId_Number("1001:5#007:12", true),
              (std::vector<IdNumber>{{Value("1001"), Value("5")}, {Value("007"), Value("12")}}));
    EXPECT_TRUE(getId_Number("").empty());
    // Must come before the malformed input below, because the vector keeps collecting lines for
    // the whole test.
    EXPECT_TRUE(logged.empty()) << "a trailing # is quietly empty";

    EXPECT_EQ(getId_Number("12#3:4"), (std::vector<IdNumber>{{Value(3), Value(4)}}));
    EXPECT_EQ(logged.size(), 1u) << "a piece without : is logged";
}

TEST(ListUtilsTest, ReversesAndDropsEmptyElements)
{
    EXPECT_EQ(reverseTable(std::vector<int>{1, 2, 3}), (std::vector<int>{3, 2, 1}));
    // Adjacent blanks and blanks at both ends would expose a removal loop that skips the element
    // after an erased one.
    std::vector<std::string> texts{"", "a", "", "", "b", ""};
    cleanEmputyTable(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));
    std::vector<std::vector<int>> lists{{}, {1}, {}};
    cleanEmputyTable(lists);
    EXPECT_EQ(lists, (std::vector<std::vector<int>>{{1}}));
}

TEST(ErrorInfoTest, FindsTheFirstRecordOfAnId)
{
    // The bare 7 is not an object, so lookups that match nothing have to pass over it without
    // failing.
    error_info() = {{{"id", 3}, {"text", "first"}}, {{"id", 3}, {"text", "second"}}, {{"id", "4"}}, 7};
    EXPECT_EQ(getErrorInfoById(3).value()["text"], "first");
    EXPECT_EQ(getErrorInfoById("4"), (nlohmann::json{{"id", "4"}}));
    EXPECT_EQ(getErrorInfoById(4), std::nullopt) << "a text id is not a number";
    EXPECT_EQ(getErrorInfoById(9), std::nullopt);
    error_info().clear();
}

TEST(ErrorInfoTest, PrintsToTheHostWithATrailingBlank)
{
    auto host = std::make_shared<host::RecordingHost>();
    host::setCurrent(host);
    print4Win("boom");
    EXPECT_EQ(host->calls(), (std::vector<std::string>{"host_print_error_info \"boom \""}));
    host::setCurrent(nullptr);
}

TEST(RandomSeedingTest, SeedsFromTheWallClockInSeconds)
{
    auto draws = [] {
        std::vector<std::int64_t> drawn;
        for (int i = 0; i < 8; ++i) drawn.push_back(util_get_random(1, 1000));
        return drawn;
    };
    engine::ScopedWallClock clock(1700000000);
    util_random_init();
    const auto first = draws();
    // Restarts the shared sequence from the same number; a seed taken in milliseconds would give
    // different draws.
    RandomSource::shared().seed(1700000000);
    EXPECT_EQ(draws(), first) << "the seed is the time in whole seconds";
    for (auto n : first) EXPECT_TRUE(n >= 1 && n <= 1000);
}

}  // namespace
