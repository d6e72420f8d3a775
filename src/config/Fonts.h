#pragma once

#include <string_view>

// Default font of rich text.
inline constexpr std::string_view font_fang_zheng_yuan_jian = "res/fonts/fangzheng_yuanjian.ttf";
