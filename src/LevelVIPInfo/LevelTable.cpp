/*
 * Holds the fixed figures the level and VIP panel shows and answers lookups by level number.
 * Lookups take levels counted from 1 and give an empty view for a level outside 1 to 60, so a
 * caller needs no range check of its own.
 */
#include "src/LevelVIPInfo/LevelTable.h"

namespace {

struct TitleBand {
    int lastLevel;
    std::string_view title;
};

constexpr std::array<TitleBand, 10> kTitleBands = {{
    {10, "新人渔民"},
    {20, "渔民临时工"},
    {25, "转正渔民"},
    {30, "资深渔民"},
    {35, "深海猎手"},
    {40, "抓鱼狂人"},
    {45, "捕鱼神怪"},
    {50, "破浪使徒"},
    {55, "猎鱼巨魔"},
    {60, "远洋暴君"},
}};

}  // namespace

// The array length is fixed at kMaxPlayerLevel: an entry too many does not compile, but one too
// few would leave empty figures at the end.
const std::array<std::string_view, kMaxPlayerLevel> level_EXP_num_info = {
    // 1-10
    "0", "100", "400", "900", "1000", "1500", "2100", "2800", "4000", "5400",
    // 11-20
    "10000", "25000", "45000", "70000", "100000", "100000", "150000", "180000", "245000", "280000",
    // 21-30
    "320000", "400000", "540000", "630000", "800000", "600000", "1500000", "1800000", "2100000", "2400000",
    // 31-40
    "3600000", "4500000", "5400000", "9450000", "10800000", "7200000", "12000000", "14400000", "16800000", "24000000",
    // 41-50
    "24000000", "30000000", "36000000", "84000000", "96000000", "96000000", "120000000", "288000000", "336000000",
    "384000000",
    // 51-60
    "288000000", "630000000", "756000000", "882000000", "1008000000", "960000000", "1200000000", "1440000000",
    "1680000000", "1920000000",
};

const std::array<VipRow, 8> kVipRows = {{
    {0, 1},
    {1, 2},
    {2, 3},
    {3, 4},
    {4, 5},
    {5, 6},
    {6, 8},
    {7, 10},
}};

std::string_view levelExpFigure(int level)
{
    // Checked before the subtraction, because level 0 would turn into a huge unsigned index. Level
    // 60 reads index 59.
    if (level < 1 || level > kMaxPlayerLevel) return {};
    return level_EXP_num_info[static_cast<std::size_t>(level - 1)];
}

std::string_view levelTitle(int level)
{
    if (level < 1) return {};
    // The first band that reaches the level wins, so the bands must stay in ascending order. Level
    // 21 passes 10 and 20 and stops at the band ending at 25.
    for (const auto& band : kTitleBands) {
        if (level <= band.lastLevel) return band.title;
    }
    return {};
}
