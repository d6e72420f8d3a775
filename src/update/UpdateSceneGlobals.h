#pragma once

#include <string_view>

// Shared by the update screen and the text widgets built after it.

// The background animation of the update screen plays at half of it.
inline constexpr double ANI_NORMAL_SPEED = 4000.0 / 10000.0;
// Loop count of an animation that loops for good: 2 to the power 28, less 1.
inline constexpr int ANI_LOOP_NUM = (1 << 28) - 1;
// Default font of rich text.
inline constexpr std::string_view font_fang_zheng_yuan_jian = "res/fonts/fangzheng_yuanjian.ttf";
// Font of the update screen's caption and percentage.
inline constexpr std::string_view font_hua_kang_kan_ting_liu = "res/fonts/huakang_kantingliu_W9.TTF";
