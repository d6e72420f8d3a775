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

Text::Text() : fontSize_(TextMetrics::kDefaultFontSize) {}

NodeDisplay Text::display() const
{
    NodeDisplay shown;
    shown.text = text_;
    shown.fontSize = fontSize_;
    return shown;
}

void Text::setString(std::string text)
{
    text_ = std::move(text);
    updateSize();
}

void Text::setFontSize(double fontSize)
{
    fontSize_ = fontSize;
    updateSize();
}

void Text::setTextAreaSize(Size size)
{
    area_ = size;
    updateSize();
}

std::vector<std::string> Text::getLines() const { return TextMetrics::lines(text_, fontSize_, area_.width); }

void Text::updateSize() { setContentSizeFromContent(TextMetrics::blockSize(text_, fontSize_, area_)); }

}  // namespace engine::ui
