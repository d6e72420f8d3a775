#pragma once

#include <string_view>

// The update screen's constants; the rich-text font is in src/config/Fonts.h.

// The background animation of the update screen plays at half of it.
inline constexpr double ANI_NORMAL_SPEED = 4000.0 / 10000.0;
// Loop count of an animation that loops for good: 2 to the power 28, less 1.
inline constexpr int ANI_LOOP_NUM = (1 << 28) - 1;
// Font of the update screen's caption and percentage.
inline constexpr std::string_view font_hua_kang_kan_ting_liu = "res/fonts/huakang_kantingliu_W9.TTF";
