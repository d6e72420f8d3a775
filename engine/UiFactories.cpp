// The node types of layout files: one entry each, with the properties of
// the type's own (the common ones are applied by the loader).

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/UiLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

#include <cctype>

namespace engine {
namespace {

bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = text[text.size() - suffix.size() + i];
        if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
    }
    return true;
}

// Every widget: touchEnabled, enabled.
void applyWidget(ui::Widget& widget, const UiProps& props)
{
    if (auto v = props.boolean("touchEnabled")) widget.setTouchEnabled(*v);
    if (auto v = props.boolean("enabled")) widget.setEnabled(*v);
}

// image, frame (true: the image is a frame name), flipX, flipY
std::shared_ptr<Node> makeSprite(const UiProps& props)
{
    const bool isFrame = props.boolean("frame").value_or(false);
    const std::string image = props.string("image").value_or("");
    auto sprite = isFrame ? Sprite::createWithSpriteFrameName(image) : Sprite::create(image);
    if (auto v = props.boolean("flipX")) sprite->setFlippedX(*v);
    if (auto v = props.boolean("flipY")) sprite->setFlippedY(*v);
    return sprite;
}

// image, frame
std::shared_ptr<Node> makeImageView(const UiProps& props)
{
    const bool isFrame = props.boolean("frame").value_or(false);
    auto view = ui::ImageView::create(props.string("image").value_or(""), isFrame);
    applyWidget(*view, props);
    return view;
}

// normal, pressed, disabled, frame, title, fontSize, titleColor
std::shared_ptr<Node> makeButton(const UiProps& props)
{
    auto button = ui::Button::create();
    button->loadTextures(props.string("normal").value_or(""), props.string("pressed").value_or(""),
                         props.string("disabled").value_or(""), props.boolean("frame").value_or(false));
    if (auto v = props.string("title")) button->setTitleText(*v);
    if (auto v = props.number("fontSize")) button->setTitleFontSize(*v);
    if (auto v = props.color("titleColor")) button->setTitleColor(*v);
    applyWidget(*button, props);
    return button;
}

// Text and TextBMFont alike: text, color (the text's colour).
void applyText(ui::Text& text, const UiProps& props)
{
    if (auto v = props.string("text")) text.setString(*v);
    if (auto v = props.color("color")) text.setTextColor({v->r, v->g, v->b, 255});
    applyWidget(text, props);
}

// text, font, fontSize, color, areaSize
std::shared_ptr<Node> makeText(const UiProps& props)
{
    auto text = ui::Text::create();
    if (auto v = props.string("font")) text->setFontName(*v);
    if (auto v = props.number("fontSize")) text->setFontSize(*v);
    if (auto v = props.size("areaSize")) text->setTextAreaSize(*v);
    applyText(*text, props);
    return text;
}

// font (the .fnt file), text
std::shared_ptr<Node> makeTextBMFont(const UiProps& props)
{
    auto text = ui::TextBMFont::create();
    if (auto v = props.string("font")) text->setFntFile(*v);
    applyText(*text, props);
    return text;
}

// text, font (a .fnt file: bitmap font; .ttf or .otf: TTF; else a system
// font's name), fontSize (not for bitmap fonts)
std::shared_ptr<Node> makeLabel(const UiProps& props)
{
    const std::string text = props.string("text").value_or("");
    const std::string font = props.string("font").value_or("");
    if (endsWithNoCase(font, ".fnt")) return Label::createWithBMFont(font, text);
    const double fontSize = props.number("fontSize").value_or(TextMetrics::kDefaultFontSize);
    if (endsWithNoCase(font, ".ttf") || endsWithNoCase(font, ".otf")) return Label::createWithTTF(text, font, fontSize);
    return Label::createWithSystemFont(text, font, fontSize);
}

// bgColor (gives a solid background), bgOpacity, clipping, touchEnabled
std::shared_ptr<Node> makeLayout(const UiProps& props)
{
    auto layout = ui::Layout::create();
    if (auto v = props.color("bgColor")) {
        layout->setBackGroundColorType(ui::BackGroundColorType::SOLID);
        layout->setBackGroundColor(*v);
    }
    if (auto v = props.byte("bgOpacity")) layout->setBackGroundColorOpacity(*v);
    if (auto v = props.boolean("clipping")) layout->setClippingEnabled(*v);
    applyWidget(*layout, props);
    return layout;
}

}  // namespace

UiLoader::TypeTable UiLoader::builtinTypes()
{
    return {
        {"Node", [](const UiProps&) { return Node::create(); }},
        {"Layer", [](const UiProps&) { return Layer::create(); }},
        // Opaque black unless the common color and opacity say otherwise.
        {"LayerColor", [](const UiProps&) { return LayerColor::create({0, 0, 0, 255}); }},
        {"Sprite", makeSprite},
        {"ImageView", makeImageView},
        {"Button", makeButton},
        {"Text", makeText},
        {"TextBMFont", makeTextBMFont},
        {"Label", makeLabel},
        {"Layout", makeLayout},
        {"Panel", makeLayout},
    };
}

}  // namespace engine
