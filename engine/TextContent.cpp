/*
 * Keeps a text block's measured size in step with its state: changing the text, font size or area
 * measures again and hands the result to onTextResized.
 */
#include "engine/TextContent.h"

namespace engine {

// Does not measure, since onTextResized is pure virtual and the derived part does not exist yet.
TextContent::TextContent(std::string fontName, double fontSize) : fontName_(std::move(fontName)), fontSize_(fontSize)
{
}

void TextContent::setString(std::string text)
{
    text_ = std::move(text);
    measure();
}

void TextContent::setFontSize(double fontSize)
{
    fontSize_ = fontSize;
    measure();
}

void TextContent::setArea(Size area)
{
    area_ = area;
    measure();
}

std::vector<std::string> TextContent::getLines() const { return TextMetrics::lines(text_, fontSize_, area_.width); }

NodeDisplay TextContent::textDisplay() const
{
    NodeDisplay shown;
    shown.text = text_;
    shown.fontSize = fontSize_;
    return shown;
}

void TextContent::measure() { onTextResized(TextMetrics::blockSize(text_, fontSize_, area_)); }

}  // namespace engine
