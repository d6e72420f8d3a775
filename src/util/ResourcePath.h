#pragma once

#include <string_view>

// Folder prefixes of resources.
inline constexpr std::string_view studio_ani_path = "ani/";  // animations
inline constexpr std::string_view scene_path = "scene/";     // scenes
