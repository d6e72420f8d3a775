/*
 * The three public factories differ in label type and in where the font size comes from; all go
 * through makeLabel, which constructs the label and sets its layout and text. Text handling itself
 * is inherited from TextContent, which reports a new size back through onTextResized.
 */
#include "engine/Label.h"

#include "engine/BitmapFontCache.h"
#include "engine/Director.h"

namespace engine {
namespace {

std::shared_ptr<Label> makeLabel(LabelType type, std::string_view text, std::string_view font, double fontSize,
                                 Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    // Alignment and dimensions are set before the text, so the wrap width is already in place when
    // the text arrives.
    auto label = std::make_shared<Label>(type, std::string(font), fontSize);
    label->setHorizontalAlignment(hAlignment);
    label->setVerticalAlignment(vAlignment);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setString(std::string(text));
    return label;
}

}  // namespace

std::shared_ptr<Label> Label::createWithTTF(std::string_view text, std::string_view fontFile, double fontSize,
                                            Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return makeLabel(LabelType::TTF, text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

std::shared_ptr<Label> Label::createWithSystemFont(std::string_view text, std::string_view fontName, double fontSize,
                                                   Size dimensions, TextHAlignment hAlignment,
                                                   TextVAlignment vAlignment)
{
    return makeLabel(LabelType::SYSTEM_FONT, text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

// Takes the font file before the text, the reverse of the other factories. Both are string views,
// so swapped arguments would still compile. The empty dimensions leave width and height to follow
// the text.
std::shared_ptr<Label> Label::createWithBMFont(std::string_view fntFile, std::string_view text,
                                               TextHAlignment hAlignment)
{
    const double fontSize = Director::get().bitmapFonts().fontSize(fntFile);
    return makeLabel(LabelType::BMFONT, text, fntFile, fontSize, {}, hAlignment, TextVAlignment::TOP);
}

Label::Label(LabelType type, std::string fontName, double fontSize)
    : TextContent(std::move(fontName), fontSize), type_(type)
{
    setAnchorPoint({0.5, 0.5});
}

NodeDisplay Label::display() const { return textDisplay(); }

}  // namespace engine
