#pragma once

#include "engine/Geometry.h"

// The look that the player center's pages share.
namespace UserCenterStyle {

inline constexpr const char* kFont = "fonts/fangzheng.ttf";
inline constexpr const char* kInputFrame = "bangdingshurukuang.png";  // nine-slice frame of every edit box
inline constexpr engine::Size kInputBoxSize{232, 37};                  // account and nickname boxes

}  // namespace UserCenterStyle
