/*
 * Checks the plain functions behind the ranking pages: turning a span of milliseconds into Chinese
 * time text, and mapping a page number to a day and kind of list and back, with an empty result
 * where nothing matches.
 */
#include "src/ranklist/RankKinds.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(RankKindsTest, TimeTexts)
{
    struct Case {
        std::optional<long long> milliseconds;
        const char* text;
    };
    // Leftover milliseconds are cut, not rounded, so 59'999 reads 59秒. Hours do not roll over into
    // days: 90'061'000 is 25 hours, 1 minute and 1 second. A negative or absent time reads as
    // zero.
    const Case cases[] = {
        {0, "0秒"},           {999, "0秒"},          {59'999, "59秒"},         {60'000, "1分0秒"},
        {3'600'000, "1时0分0秒"}, {3'723'000, "1时2分3秒"}, {90'061'000, "25时1分1秒"}, {-5'000, "0秒"},
        {std::nullopt, "0秒"},
    };
    for (const auto& c : cases) EXPECT_EQ(convertTime(c.milliseconds), c.text) << c.milliseconds.value_or(-1);
}

TEST(RankKindsTest, PagesNameOneListOfOneDayBothWays)
{
    const RankList pages[] = {
        {DayType::TODAY, RankType::TU_HAO_BANG},         {DayType::YESTERDAY, RankType::TU_HAO_BANG},
        {DayType::TODAY, RankType::JIANG_QUAN_DA_REN},   {DayType::YESTERDAY, RankType::JIANG_QUAN_DA_REN},
        {DayType::TODAY, RankType::BU_YU_DA_REN},        {DayType::YESTERDAY, RankType::BU_YU_DA_REN},
        {DayType::TODAY, RankType::ZAI_XIAN_SHI_CHANG},  {DayType::YESTERDAY, RankType::ZAI_XIAN_SHI_CHANG},
        {DayType::TODAY, RankType::MING_RI_ZHI_XING},    {DayType::YESTERDAY, RankType::MING_RI_ZHI_XING},
    };
    for (int page = kFirstRankPage; page <= kLastRankPage; ++page) {
        // Pages count from one, the array from zero.
        const RankList& list = pages[page - 1];
        EXPECT_EQ(rankListOfPage(page), list) << page;
        EXPECT_EQ(pageOfRankList(list), page) << page;
    }
    EXPECT_EQ(rankListOfPage(0), std::nullopt);
    EXPECT_EQ(rankListOfPage(11), std::nullopt);
    EXPECT_EQ(pageOfRankList({DayType::TODAY, RankType::HE_DAN_BANG}), std::nullopt) << "the nuke list has no page";
    // This kind does have pages, so here it is the day that finds none.
    EXPECT_EQ(pageOfRankList({2, RankType::TU_HAO_BANG}), std::nullopt);
}

}  // namespace
