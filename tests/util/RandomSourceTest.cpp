#include "src/util/numbers/RandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<std::int64_t> draws(int count, std::int64_t low, std::int64_t high)
{
    std::vector<std::int64_t> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(util_get_random_num(low, high));
    return drawn;
}

TEST(RandomSourceTest, FixedSeedRepeatsItsDraws)
{
    RandomSource::shared().seed(42);
    const auto first = draws(20, 1, 1000);
    RandomSource::shared().seed(42);
    EXPECT_EQ(draws(20, 1, 1000), first);
}

TEST(RandomSourceTest, DrawsStayInsideTheRangeAndReachBothEnds)
{
    RandomSource::shared().seed(7);
    std::set<std::int64_t> seen;
    // The fixed seed makes these 500 draws the same on each run, so finding all ten values does
    // not depend on luck.
    for (auto n : draws(500, 1, 10)) seen.insert(n);
    EXPECT_EQ(seen, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(util_get_random_num(5, 5), 5);
}

TEST(RandomSourceTest, EmptyRangeGivesItsLowEnd)
{
    // With the bounds reversed there is nothing to draw from, and the low argument comes back even
    // though it is the larger number.
    EXPECT_EQ(util_get_random_num(9, 3), 9);
}

}  // namespace
