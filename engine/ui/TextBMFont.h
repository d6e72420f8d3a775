#pragma once

#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// Text in a bitmap font; the font's size comes from the font's own size
// file (see BitmapFontCache).
class TextBMFont : public Text {
public:
    static std::shared_ptr<TextBMFont> create();
    static std::shared_ptr<TextBMFont> create(std::string_view text, std::string_view fntFile);

    std::string_view typeName() const override { return "TextBMFont"; }

    void setFntFile(std::string_view fntFile);
    const std::string& getFntFile() const { return getFontName(); }
};

}  // namespace engine::ui
