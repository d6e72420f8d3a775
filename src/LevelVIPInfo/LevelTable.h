#pragma once

#include <array>
#include <string_view>

// The fixed tables of the level and VIP panel.

inline constexpr int kMaxPlayerLevel = 60;

// The experience figure shown for each level, level 1 first: data as the
// game publishes it, neither computed nor sorted (level 26 shows less than
// level 25), shown exactly as written.
extern const std::array<std::string_view, kMaxPlayerLevel> level_EXP_num_info;

// The figure of `level` (1 to 60); "" outside.
std::string_view levelExpFigure(int level);
// The title of the band of levels `level` (1 to 60) belongs to; "" outside.
std::string_view levelTitle(int level);

struct VipRow {
    int level;
    int expPerMinute;
};

// VIP levels 0 to 7, top row first.
extern const std::array<VipRow, 8> kVipRows;
