/*
 * Checks the credit arithmetic against a table of edge values, then the reading of an amount out
 * of a reply. Refusals come back as an empty optional and write a log line, so both tests put a
 * ScopedLogSink around the calls and check the captured lines along with the results.
 */
#include "src/util/numbers/CreditAmount.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct ArithmeticCase {
    std::int64_t a;
    std::int64_t b;
    std::optional<std::int64_t> raised;  // a + b as a gain
    std::optional<std::int64_t> lowered;  // a - b as a cost
    std::optional<std::int64_t> price;    // a units at b each
};

TEST(CreditAmountTest, TheCheckedArithmeticRefusesWhatLeavesTheRangeOrRunsTheWrongWay)
{
    const auto none = std::nullopt;
    // With 64-bit limits, kMax / 3 + 1 times 3 is kMax + 2, so the price is refused while sum and
    // difference still fit. A negative total is accepted (-5 raised by 3 gives -2), but a negative
    // second operand is refused by all three functions.
    const std::vector<ArithmeticCase> cases = {
        {100, 7, 107, 93, 700},
        {0, 0, 0, 0, 0},
        {1000, kMax, none, 1000 - kMax, none},
        {kMax, 1, none, kMax - 1, kMax},
        {kMin, 1, kMin + 1, none, none},
        {100, -50, none, none, none},
        {-5, 3, -2, -8, none},
        {kMax / 3 + 1, 3, kMax / 3 + 4, kMax / 3 - 2, none},
    };
    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};
    for (const auto& c : cases) {
        const std::string which = std::to_string(c.a) + ", " + std::to_string(c.b);
        EXPECT_EQ(raisedTotal(c.a, c.b, "t"), c.raised) << which;
        EXPECT_EQ(loweredTotal(c.a, c.b, "t"), c.lowered) << which;
        EXPECT_EQ(totalPrice(c.a, c.b, "t"), c.price) << which;
    }
    EXPECT_EQ(logged.size(), 10u) << "each refusal says so once";
}

TEST(CreditAmountTest, AnAmountFromAReplyIsAWholeNumberOfAtLeastZeroThatIsThere)
{
    const FieldTable reply = FieldTable::fromJson(
        {{"zero", 0}, {"text", "25"}, {"whole", 500.0}, {"negative", -5}, {"fraction", 2.5}, {"none", nullptr}});
    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};
    EXPECT_EQ(creditAmount(reply, "zero", "t"), 0);
    EXPECT_EQ(creditAmount(reply, "text", "t"), 25);
    EXPECT_EQ(creditAmount(reply, "whole", "t"), 500);
    EXPECT_TRUE(logged.empty());
    for (const char* key : {"negative", "fraction", "none", "missing"}) {
        logged.clear();
        EXPECT_FALSE(creditAmount(reply, key, "what")) << key;
        // An assertion, because back() on an empty vector is undefined.
        ASSERT_FALSE(logged.empty()) << key;
        EXPECT_NE(logged.back().find("what: "), std::string::npos) << logged.back();
    }
}

}  // namespace
