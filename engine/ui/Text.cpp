/*
 * Creates text widgets, setting font, size and string in turn, and leaves what is displayed to the
 * shared text base; a default-made widget starts with an empty string.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

std::shared_ptr<Text> Text::create() { return make<Text>(); }

std::shared_ptr<Text> Text::create(std::string_view text, std::string_view fontName, double fontSize)
{
    auto shown = make<Text>();
    shown->setFontName(std::string(fontName));
    shown->setFontSize(fontSize);
    shown->setString(std::string(text));
    return shown;
}

Text::Text() : TextContent("", TextMetrics::kDefaultFontSize) {}

NodeDisplay Text::display() const { return textDisplay(); }

}  // namespace engine::ui
