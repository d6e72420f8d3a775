#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Sizes of bitmap fonts, which carry no glyphs here. A font named X.fnt by a
// screen has our own file X.font.json beside it: {"size": N}. Reach it
// through Director::get().bitmapFonts().
class BitmapFontCache {
public:
    // The font's size; a missing or bad size file is logged once and gives
    // TextMetrics::kDefaultFontSize.
    double fontSize(std::string_view fntFile);

private:
    std::map<std::string, double, std::less<>> sizes_;
};

}  // namespace engine
