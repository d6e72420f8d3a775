// The node types of layout files: one entry each, with the properties of
// the type's own (the common ones are applied by the loader).

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/UiLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>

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

// background, backgroundSelected, cross, frame, selected
std::shared_ptr<Node> makeCheckBox(const UiProps& props)
{
    auto box = ui::CheckBox::create();
    box->loadTextures(props.string("background").value_or(""), props.string("backgroundSelected").value_or(""),
                      props.string("cross").value_or(""), props.boolean("frame").value_or(false));
    if (auto v = props.boolean("selected")) box->setSelected(*v);
    applyWidget(*box, props);
    return box;
}

// image, frame, percent, direction ("left" or "right")
std::shared_ptr<Node> makeLoadingBar(const UiProps& props)
{
    auto bar = ui::LoadingBar::create(props.string("image").value_or(""), props.number("percent").value_or(0),
                                      props.boolean("frame").value_or(false));
    if (auto v = props.string("direction")) {
        if (*v != "left" && *v != "right") throw UiProps::Error("property 'direction': expected \"left\" or \"right\"");
        bar->setDirection(*v == "left" ? ui::LoadingBar::Direction::LEFT : ui::LoadingBar::Direction::RIGHT);
    }
    applyWidget(*bar, props);
    return bar;
}

// image, frame, capInsets [x, y, width, height] in the image's own space
std::shared_ptr<Node> makeScale9Sprite(const UiProps& props)
{
    auto sprite = ui::Scale9Sprite::create(props.string("image").value_or(""), props.boolean("frame").value_or(false));
    if (const auto* insets = props.raw("capInsets")) {
        const bool fourNumbers = insets->is_array() && insets->size() == 4 &&
                                 std::all_of(insets->begin(), insets->end(), [](const auto& n) { return n.is_number(); });
        if (!fourNumbers) throw UiProps::Error("property 'capInsets': expected [x, y, width, height]");
        sprite->setCapInsets({{(*insets)[0].get<double>(), (*insets)[1].get<double>()},
                              {(*insets)[2].get<double>(), (*insets)[3].get<double>()}});
    }
    return sprite;
}

// background, frame, text, placeholder, font, fontSize, maxLength, password,
// returnType ("done"); the common size is the box's
std::shared_ptr<Node> makeEditBox(const UiProps& props)
{
    auto background = props.string("background");
    auto box = ui::EditBox::create(
        {}, background ? ui::Scale9Sprite::create(*background, props.boolean("frame").value_or(false)) : nullptr);
    if (auto v = props.string("text")) box->setText(*v);
    if (auto v = props.string("placeholder")) box->setPlaceHolder(*v);
    const std::string font = props.string("font").value_or("");
    const double fontSize = props.number("fontSize").value_or(TextMetrics::kDefaultFontSize);
    box->setFont(font, fontSize);
    box->setPlaceholderFont(font, fontSize);
    if (auto v = props.integer("maxLength")) box->setMaxLength(*v);
    if (props.boolean("password").value_or(false)) box->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
    if (auto v = props.string("returnType")) {
        if (*v != "done") throw UiProps::Error("property 'returnType': expected \"done\"");
        box->setReturnType(ui::EditBox::ReturnType::DONE);
    }
    applyWidget(*box, props);
    return box;
}

// direction ("vertical", "horizontal", "both" or "none"), innerSize,
// bounce, clipping, touchEnabled; the common size is the view's. Children
// in the file stay fixed over the content, which code puts into the inner
// container.
std::shared_ptr<Node> makeScrollView(const UiProps& props)
{
    auto view = ui::ScrollView::create();
    if (auto v = props.string("direction")) {
        static const std::map<std::string, ui::ScrollDirection, std::less<>> directions{
            {"vertical", ui::ScrollDirection::VERTICAL},
            {"horizontal", ui::ScrollDirection::HORIZONTAL},
            {"both", ui::ScrollDirection::BOTH},
            {"none", ui::ScrollDirection::NONE}};
        const auto found = directions.find(*v);
        if (found == directions.end()) {
            throw UiProps::Error("property 'direction': expected \"vertical\", \"horizontal\", \"both\" or \"none\"");
        }
        view->setDirection(found->second);
    }
    if (auto v = props.size("innerSize")) view->setInnerContainerSize(*v);
    if (auto v = props.boolean("bounce")) view->setBounceEnabled(*v);
    if (auto v = props.boolean("clipping")) view->setClippingEnabled(*v);
    applyWidget(*view, props);
    return view;
}

// text, placeholder, font, fontSize, color, maxLength (turns the limit on)
std::shared_ptr<Node> makeTextField(const UiProps& props)
{
    auto field = ui::TextField::create();
    if (auto v = props.string("font")) field->setFontName(*v);
    if (auto v = props.number("fontSize")) field->setFontSize(*v);
    if (auto v = props.color("color")) field->setTextColor({v->r, v->g, v->b, 255});
    if (auto v = props.string("placeholder")) field->setPlaceHolder(*v);
    if (auto v = props.integer("maxLength")) {
        field->setMaxLengthEnabled(true);
        field->setMaxLength(*v);
    }
    if (auto v = props.string("text")) field->setString(*v);
    applyWidget(*field, props);
    return field;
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
        {"CheckBox", makeCheckBox},
        {"LoadingBar", makeLoadingBar},
        {"Scale9Sprite", makeScale9Sprite},
        {"EditBox", makeEditBox},
        {"Text", makeText},
        {"TextBMFont", makeTextBMFont},
        {"Label", makeLabel},
        {"Layout", makeLayout},
        {"Panel", makeLayout},
        {"ScrollView", makeScrollView},
        {"TextField", makeTextField},
    };
}

}  // namespace engine
