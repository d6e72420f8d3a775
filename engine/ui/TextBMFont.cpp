/*
 * Creates bitmap font labels whose font size is looked up rather than passed in.
 */
#include "engine/ui/TextBMFont.h"

#include "engine/BitmapFontCache.h"
#include "engine/Director.h"

namespace engine::ui {

std::shared_ptr<TextBMFont> TextBMFont::create() { return make<TextBMFont>(); }

std::shared_ptr<TextBMFont> TextBMFont::create(std::string_view text, std::string_view fntFile)
{
    auto shown = make<TextBMFont>();
    shown->setFntFile(fntFile);
    shown->setString(std::string(text));
    return shown;
}

// The file name doubles as the font name and as the key for the size lookup, so both change
// together here.
void TextBMFont::setFntFile(std::string_view fntFile)
{
    setFontName(std::string(fntFile));
    setFontSize(Director::get().bitmapFonts().fontSize(fntFile));
}

}  // namespace engine::ui
