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
#include <optional>
#include <string>

namespace engine {
namespace {

// Only `text` is lowered, so `suffix` must be passed in lower case: "A.FNT" matches ".fnt", but
// nothing would match ".FNT".
bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = text[text.size() - suffix.size() + i];
        // std::tolower is undefined for negative values, which a plain char may hold for bytes
        // outside ASCII; hence the cast.
        if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
    }
    return true;
}

// Each type's properties are read in braces, in the order listed, so that of
// several bad values the first is told; the struct then makes the nodes.

// Every widget: touchEnabled, enabled.
struct WidgetProps {
    static WidgetProps read(const UiProps& props) { return {props.boolean("touchEnabled"), props.boolean("enabled")}; }

    // Called by the widget makers as their last step, after the type's own properties. An empty
    // optional makes no call and so leaves the widget as it was created, which differs from an
    // explicit false.
    void applyTo(ui::Widget& widget) const
    {
        if (touchEnabled) widget.setTouchEnabled(*touchEnabled);
        if (enabled) widget.setEnabled(*enabled);
    }

    std::optional<bool> touchEnabled;
    std::optional<bool> enabled;
};

// frame (true: the image is a frame name), image, flipX, flipY
struct SpriteProps {
    // The filled struct is itself the maker. The call is const and works from the stored values,
    // so one reading of the file can serve repeated calls.
    std::shared_ptr<Node> operator()() const
    {
        auto sprite = frame ? Sprite::createWithSpriteFrameName(image) : Sprite::create(image);
        if (flipX) sprite->setFlippedX(*flipX);
        if (flipY) sprite->setFlippedY(*flipY);
        return sprite;
    }

    bool frame;
    std::string image;
    std::optional<bool> flipX;
    std::optional<bool> flipY;
};

UiLoader::Maker readSprite(const UiProps& props)
{
    // The clauses fill the fields by position. flipX and flipY have the same type, so swapping
    // them here or in the struct would still compile and flip the wrong axis.
    return SpriteProps{props.boolean("frame").value_or(false), props.string("image").value_or(""),
                       props.boolean("flipX"), props.boolean("flipY")};
}

// frame, image
struct ImageViewProps {
    std::shared_ptr<Node> operator()() const
    {
        auto view = ui::ImageView::create(image, frame);
        widget.applyTo(*view);
        return view;
    }

    bool frame;
    std::string image;
    WidgetProps widget;
};

// Without "frame" the image is taken as a file, and without "image" an empty name is passed on;
// neither absence is an error here.
UiLoader::Maker readImageView(const UiProps& props)
{
    return ImageViewProps{props.boolean("frame").value_or(false), props.string("image").value_or(""),
                          WidgetProps::read(props)};
}

// normal, pressed, disabled, frame, title, fontSize, titleColor
struct ButtonProps {
    // The title's size and colour do not depend on a title being given: a file may set them alone
    // and leave the text to code.
    std::shared_ptr<Node> operator()() const
    {
        auto button = ui::Button::create(normal, pressed, disabled, frame);
        if (title) button->setTitleText(*title);
        if (fontSize) button->setTitleFontSize(*fontSize);
        if (titleColor) button->setTitleColor(*titleColor);
        widget.applyTo(*button);
        return button;
    }

    std::string normal;
    std::string pressed;
    std::string disabled;
    // One flag for all three images: they are either all frame names or all files, and a file
    // cannot mix the two.
    bool frame;
    std::optional<std::string> title;
    std::optional<double> fontSize;
    std::optional<Color3B> titleColor;
    WidgetProps widget;
};

UiLoader::Maker readButton(const UiProps& props)
{
    // Absent images become empty names, whereas title, size and colour stay optional. So an absent
    // title makes no call, while an empty one is set as text.
    return ButtonProps{props.string("normal").value_or(""),
                       props.string("pressed").value_or(""),
                       props.string("disabled").value_or(""),
                       props.boolean("frame").value_or(false),
                       props.string("title"),
                       props.number("fontSize"),
                       props.color("titleColor"),
                       WidgetProps::read(props)};
}

// Text and TextBMFont alike: text, color (the text's colour).
struct TextProps {
    // Shared by two readers, which call it as the last clause of their own braces; its properties
    // are therefore read after theirs, with the widget's at the very end.
    static TextProps read(const UiProps& props)
    {
        return {props.string("text"), props.color("color"), WidgetProps::read(props)};
    }

    // Takes the base type, so that a TextBMFont can be passed as well as a Text.
    void applyTo(ui::Text& shown) const
    {
        if (text) shown.setString(*text);
        // A colour in the file has three channels; the fourth is filled in as 255, fully opaque.
        if (color) shown.setTextColor({color->r, color->g, color->b, 255});
        widget.applyTo(shown);
    }

    std::optional<std::string> text;
    std::optional<Color3B> color;
    WidgetProps widget;
};

// font, fontSize, areaSize, then those of TextProps
struct TextWidgetProps {
    // Starts from a default text widget and changes what the file names. Font, size and area are
    // in place before the text is set.
    std::shared_ptr<Node> operator()() const
    {
        auto shown = ui::Text::create();
        if (font) shown->setFontName(*font);
        if (fontSize) shown->setFontSize(*fontSize);
        if (areaSize) shown->setTextAreaSize(*areaSize);
        text.applyTo(*shown);
        return shown;
    }

    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<Size> areaSize;
    TextProps text;
};

// The order read is font, fontSize, areaSize, text, color, touchEnabled, enabled. With both a bad
// areaSize and a bad color in the file, the error is about areaSize.
UiLoader::Maker readText(const UiProps& props)
{
    return TextWidgetProps{props.string("font"), props.number("fontSize"), props.size("areaSize"),
                           TextProps::read(props)};
}

// font (the .fnt file), then those of TextProps
struct TextBMFontProps {
    std::shared_ptr<Node> operator()() const
    {
        auto shown = ui::TextBMFont::create();
        if (font) shown->setFntFile(*font);
        text.applyTo(*shown);
        return shown;
    }

    std::optional<std::string> font;
    TextProps text;
};

// No fontSize is read for this type, so one given in the file has no effect through this reader.
UiLoader::Maker readTextBMFont(const UiProps& props)
{
    return TextBMFontProps{props.string("font"), TextProps::read(props)};
}

// text, font (a .fnt file: bitmap font; .ttf or .otf: TTF; else a system
// font's name), fontSize (not for bitmap fonts)
struct LabelProps {
    enum class Kind { BITMAP, TTF, SYSTEM };

    // Mind the argument order: the bitmap call takes the font first, the other two take the text
    // first. Both are strings, so a mix-up would compile.
    std::shared_ptr<Node> operator()() const
    {
        switch (kind) {
        case Kind::BITMAP: return Label::createWithBMFont(font, text);
        case Kind::TTF: return Label::createWithTTF(text, font, fontSize);
        case Kind::SYSTEM: break;
        }
        // SYSTEM breaks out of the switch to this line, so each kind ends in a return without a
        // default case.
        return Label::createWithSystemFont(text, font, fontSize);
    }

    std::string text;
    std::string font;
    Kind kind;
    // Left at 0 for BITMAP, whose call does not use it.
    double fontSize;
};

// Unlike the other readers this one uses locals, because the font's extension decides both the
// kind and whether a size is read at all.
UiLoader::Maker readLabel(const UiProps& props)
{
    auto text = props.string("text").value_or("");
    auto font = props.string("font").value_or("");
    // Returns before "fontSize" is read, so a bad size beside a bitmap font raises no error.
    if (endsWithNoCase(font, ".fnt")) return LabelProps{std::move(text), std::move(font), LabelProps::Kind::BITMAP, 0};
    const double fontSize = props.number("fontSize").value_or(TextMetrics::kDefaultFontSize);
    // Must be worked out before `font` is moved from below. A missing font is an empty string,
    // which ends in none of the extensions and so gives SYSTEM.
    const auto kind = endsWithNoCase(font, ".ttf") || endsWithNoCase(font, ".otf") ? LabelProps::Kind::TTF
                                                                                     : LabelProps::Kind::SYSTEM;
    return LabelProps{std::move(text), std::move(font), kind, fontSize};
}

// bgColor (gives a solid background), bgOpacity, clipping, touchEnabled
struct LayoutProps {
    std::shared_ptr<Node> operator()() const
    {
        auto layout = ui::Layout::create();
        // The type has to be switched along with the colour: the file has no property for it, so
        // giving a colour is how it asks for a solid background.
        if (bgColor) {
            layout->setBackGroundColorType(ui::BackGroundColorType::SOLID);
            layout->setBackGroundColor(*bgColor);
        }
        // Applied with or without a colour. Opacity alone leaves the background type as the layout
        // was created with.
        if (bgOpacity) layout->setBackGroundColorOpacity(*bgOpacity);
        if (clipping) layout->setClippingEnabled(*clipping);
        widget.applyTo(*layout);
        return layout;
    }

    std::optional<Color3B> bgColor;
    std::optional<std::uint8_t> bgOpacity;
    std::optional<bool> clipping;
    WidgetProps widget;
};

// Serves two names in the type table, "Layout" and "Panel", so a property added here is available
// under both.
UiLoader::Maker readLayout(const UiProps& props)
{
    return LayoutProps{props.color("bgColor"), props.byte("bgOpacity"), props.boolean("clipping"),
                       WidgetProps::read(props)};
}

// background, backgroundSelected, cross, frame, selected
struct CheckBoxProps {
    std::shared_ptr<Node> operator()() const
    {
        auto box = ui::CheckBox::create();
        // The images go in together, under one frame flag, before the box's state is set.
        box->loadTextures(background, backgroundSelected, cross, frame);
        if (selected) box->setSelected(*selected);
        widget.applyTo(*box);
        return box;
    }

    std::string background;
    std::string backgroundSelected;
    std::string cross;
    bool frame;
    std::optional<bool> selected;
    WidgetProps widget;
};

UiLoader::Maker readCheckBox(const UiProps& props)
{
    // The first three clauses are all strings matched by position, so their order must stay that
    // of the fields.
    return CheckBoxProps{props.string("background").value_or(""), props.string("backgroundSelected").value_or(""),
                         props.string("cross").value_or(""),      props.boolean("frame").value_or(false),
                         props.boolean("selected"),               WidgetProps::read(props)};
}

// image, percent, frame, direction ("left" or "right")
struct LoadingBarProps {
    // Image and percent go straight into the creation call, with "" and 0 when absent; a missing
    // direction keeps the one the bar was created with.
    std::shared_ptr<Node> operator()() const
    {
        auto bar = ui::LoadingBar::create(image, percent, frame);
        if (direction) bar->setDirection(*direction);
        widget.applyTo(*bar);
        return bar;
    }

    std::string image;
    double percent;
    bool frame;
    std::optional<ui::LoadingBar::Direction> direction;
    WidgetProps widget;
};

// Absent is allowed and gives an empty optional; a word that is not one of the two throws. The
// match is exact, so "Left" is an error.
std::optional<ui::LoadingBar::Direction> barDirection(const UiProps& props)
{
    const auto v = props.string("direction");
    if (!v) return std::nullopt;
    if (*v != "left" && *v != "right") throw UiProps::Error("property 'direction': expected \"left\" or \"right\"");
    // After the check above, whatever is not "left" can only be "right". A third direction would
    // need both lines changed.
    return *v == "left" ? ui::LoadingBar::Direction::LEFT : ui::LoadingBar::Direction::RIGHT;
}

UiLoader::Maker readLoadingBar(const UiProps& props)
{
    return LoadingBarProps{props.string("image").value_or(""), props.number("percent").value_or(0),
                           props.boolean("frame").value_or(false), barDirection(props), WidgetProps::read(props)};
}

// image, frame, capInsets [x, y, width, height] in the image's own space
struct Scale9SpriteProps {
    std::shared_ptr<Node> operator()() const
    {
        auto sprite = ui::Scale9Sprite::create(image, frame);
        if (capInsets) sprite->setCapInsets(*capInsets);
        return sprite;
    }

    std::string image;
    bool frame;
    std::optional<Rect> capInsets;
};

// [10, 12, 20, 8] gives a rectangle at (10, 12) that is 20 wide and 8 high: the last two numbers
// are a size, not a far corner. An absent property gives an empty optional, and the sprite keeps
// the insets it was created with.
std::optional<Rect> capInsets(const UiProps& props)
{
    const auto* insets = props.raw("capInsets");
    if (!insets) return std::nullopt;
    // The array test is needed although size and numbers are checked too: an object with four
    // numeric members would pass those, yet cannot be read by index below. Whole numbers are
    // accepted and converted to double.
    const bool fourNumbers = insets->is_array() && insets->size() == 4 &&
                             std::all_of(insets->begin(), insets->end(), [](const auto& n) { return n.is_number(); });
    if (!fourNumbers) throw UiProps::Error("property 'capInsets': expected [x, y, width, height]");
    return Rect{{(*insets)[0].get<double>(), (*insets)[1].get<double>()},
                {(*insets)[2].get<double>(), (*insets)[3].get<double>()}};
}

UiLoader::Maker readScale9Sprite(const UiProps& props)
{
    return Scale9SpriteProps{props.string("image").value_or(""), props.boolean("frame").value_or(false),
                             capInsets(props)};
}

// background, frame, text, placeholder, font, fontSize, maxLength, password,
// returnType ("done"); the common size is the box's
struct EditBoxProps {
    std::shared_ptr<Node> operator()() const
    {
        // Created with an empty size, since the size is one of the common properties and is not
        // read here. Without a background the box gets a null sprite, and `frame` plays no part.
        auto box = ui::EditBox::create({}, background ? ui::Scale9Sprite::create(*background, frame) : nullptr);
        if (text) box->setText(*text);
        if (placeholder) box->setPlaceHolder(*placeholder);
        // Font and size are set even when the file gives neither, with an empty name and the
        // default size. The text and the placeholder share them; the file has no way to set them
        // apart.
        box->setFont(font, fontSize);
        box->setPlaceholderFont(font, fontSize);
        if (maxLength) box->setMaxLength(*maxLength);
        // Acts on true alone: "password": false is the same as leaving it out.
        if (password) box->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
        if (returnDone) box->setReturnType(ui::EditBox::ReturnType::DONE);
        widget.applyTo(*box);
        return box;
    }

    std::optional<std::string> background;
    bool frame;
    std::optional<std::string> text;
    std::optional<std::string> placeholder;
    std::string font;
    double fontSize;
    std::optional<int> maxLength;
    bool password;
    bool returnDone;
    WidgetProps widget;
};

// The result is true exactly when the property is given, because any value but "done" has already
// thrown by then.
bool returnsDone(const UiProps& props)
{
    const auto v = props.string("returnType");
    if (v && *v != "done") throw UiProps::Error("property 'returnType': expected \"done\"");
    return v.has_value();
}

UiLoader::Maker readEditBox(const UiProps& props)
{
    // "frame" says what the background is: without one it is not read.
    auto background = props.string("background");
    // The test asks whether the background is given, not what it holds, so an empty string still
    // counts as one and "frame" is then read and checked.
    const bool frame = background && props.boolean("frame").value_or(false);
    return EditBoxProps{std::move(background),
                        frame,
                        props.string("text"),
                        props.string("placeholder"),
                        props.string("font").value_or(""),
                        props.number("fontSize").value_or(TextMetrics::kDefaultFontSize),
                        props.integer("maxLength"),
                        props.boolean("password").value_or(false),
                        returnsDone(props),
                        WidgetProps::read(props)};
}

// direction ("vertical", "horizontal", "both" or "none"), innerSize,
// bounce, clipping, touchEnabled; the common size is the view's. Children
// in the file stay fixed over the content, which code puts into the inner
// container.
struct ScrollViewProps {
    // What the file leaves out stays as the view was created. The properties are independent of
    // each other: an inner size may be given without a direction, and the reverse.
    std::shared_ptr<Node> operator()() const
    {
        auto view = ui::ScrollView::create();
        if (direction) view->setDirection(*direction);
        if (innerSize) view->setInnerContainerSize(*innerSize);
        if (bounce) view->setBounceEnabled(*bounce);
        if (clipping) view->setClippingEnabled(*clipping);
        widget.applyTo(*view);
        return view;
    }

    std::optional<ui::ScrollDirection> direction;
    std::optional<Size> innerSize;
    std::optional<bool> bounce;
    std::optional<bool> clipping;
    WidgetProps widget;
};

std::optional<ui::ScrollDirection> scrollDirection(const UiProps& props)
{
    const auto v = props.string("direction");
    // Absent is not the same as "none": absent leaves the view's own direction alone, while "none"
    // sets ScrollDirection::NONE.
    if (!v) return std::nullopt;
    // Static, so the table is built once, at the first direction read. A word added here must also
    // be added to the error text below, which spells out the accepted ones.
    static const std::map<std::string, ui::ScrollDirection, std::less<>> directions{
        {"vertical", ui::ScrollDirection::VERTICAL},
        {"horizontal", ui::ScrollDirection::HORIZONTAL},
        {"both", ui::ScrollDirection::BOTH},
        {"none", ui::ScrollDirection::NONE}};
    const auto found = directions.find(*v);
    if (found == directions.end()) {
        throw UiProps::Error("property 'direction': expected \"vertical\", \"horizontal\", \"both\" or \"none\"");
    }
    return found->second;
}

UiLoader::Maker readScrollView(const UiProps& props)
{
    return ScrollViewProps{scrollDirection(props), props.size("innerSize"), props.boolean("bounce"),
                           props.boolean("clipping"), WidgetProps::read(props)};
}

// font, fontSize, color, placeholder, maxLength (turns the limit on), text
struct TextFieldProps {
    std::shared_ptr<Node> operator()() const
    {
        auto field = ui::TextField::create();
        if (font) field->setFontName(*font);
        if (fontSize) field->setFontSize(*fontSize);
        if (color) field->setTextColor({color->r, color->g, color->b, 255});
        if (placeholder) field->setPlaceHolder(*placeholder);
        if (maxLength) {
            // The limit has its own switch, so setting the length alone would not turn it on. A
            // file without "maxLength" touches neither.
            field->setMaxLengthEnabled(true);
            field->setMaxLength(*maxLength);
        }
        // Set after the font, size and limit, so the text arrives with those already in place.
        if (text) field->setString(*text);
        widget.applyTo(*field);
        return field;
    }

    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<Color3B> color;
    std::optional<std::string> placeholder;
    std::optional<int> maxLength;
    std::optional<std::string> text;
    WidgetProps widget;
};

// Placeholder and limit are read before the text, the same order in which the maker applies them.
UiLoader::Maker readTextField(const UiProps& props)
{
    return TextFieldProps{props.string("font"),        props.number("fontSize"), props.color("color"),
                          props.string("placeholder"), props.integer("maxLength"), props.string("text"),
                          WidgetProps::read(props)};
}

// Types with no properties of their own.
template <class T>
UiLoader::Maker plain(const UiProps&)
{
    // Captures nothing and ignores the properties. A type used with this needs a `create` that can
    // be called without arguments; one that needs a value, as LayerColor does, gets its own lambda
    // in the table.
    return [] { return T::create(); };
}

}  // namespace

// Pairs each type name with a reader. Calling the reader with a node's properties checks them and
// gives a maker; calling the maker gives the node. So a bad value throws at reading, before a node
// is made. The table is returned by value, so changing the result does not affect what a later
// call returns.
UiLoader::TypeTable UiLoader::builtinTypes()
{
    return {
        {"Node", plain<Node>},
        {"Layer", plain<Layer>},
        // Opaque black unless the common color and opacity say otherwise.
        {"LayerColor", [](const UiProps&) -> Maker { return [] { return LayerColor::create({0, 0, 0, 255}); }; }},
        {"Sprite", readSprite},
        {"ImageView", readImageView},
        {"Button", readButton},
        {"CheckBox", readCheckBox},
        {"LoadingBar", readLoadingBar},
        {"Scale9Sprite", readScale9Sprite},
        {"EditBox", readEditBox},
        {"Text", readText},
        {"TextBMFont", readTextBMFont},
        {"Label", readLabel},
        {"Layout", readLayout},
        {"Panel", readLayout},
        {"ScrollView", readScrollView},
        {"TextField", readTextField},
    };
}

}  // namespace engine
