#pragma once

#include "engine/Layer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A text whose runs carry their own font, size and colour, or stand for an
// image, in a bracket markup:
//   [fontColor=ff0000 fontSize=30]Go[/fontColor][scale=2 image=coin.png][/scale]
// A run opens with a tag of key=value pieces, the first key naming it, and
// closes with [/name]. Every character becomes a label of its own; labels
// and images are laid out left to right in rows wrapped at the wrap width
// (0: no wrapping), growing downwards from the lower-left corner of the
// label's box. Text outside runs shows in the default style.
class RichText : public engine::Layer {
public:
    struct Params {
        std::optional<double> fontSize;
        std::optional<engine::Color3B> fontColor;
        std::optional<engine::Size> dimensions;  // the box; its width is the wrap width
        std::optional<std::string> text;
    };

    // One run of a parsed text; what it leaves out takes the label's defaults.
    struct Run {
        std::string text;
        std::vector<std::string> characters;
        std::optional<std::string> fontName;
        std::optional<double> fontSize;
        std::optional<engine::Color3B> fontColor;
        std::optional<std::string> image;
        std::optional<double> scale;
    };

    static constexpr double kDefaultFontSize = 26;

    static std::shared_ptr<RichText> create(const Params& params = {});

    std::string_view typeName() const override { return "RichText"; }

    // Shows a new text; the current text again changes nothing. Markup that
    // does not parse is logged and leaves the label empty.
    void setLabelString(std::string_view text);
    // A new wrap width: the text is laid out again. The box keeps its size.
    void setDimensions(engine::Size size);
    // The laid-out text's size; (0, 0) before any text.
    engine::Size getLabelSize() const { return {_maxWidth, _maxHeight}; }

    std::string _fontName;
    double _fontSize = kDefaultFontSize;
    engine::Color3B _fontColor;
    engine::Size _dimensions;
    std::shared_ptr<engine::Layer> _containLayer;
    std::optional<std::string> _textStr;
    std::vector<std::shared_ptr<engine::Node>> _spriteArray;
    double _maxWidth = 0;
    double _maxHeight = 0;

private:
    // The runs of the text; std::nullopt (logged) for markup that does not parse.
    std::optional<std::vector<Run>> parseString_(std::string_view text) const;
    // A tag's style from its key=value pieces, the last of a key winning.
    Run styleOf_(const std::vector<std::pair<std::string, std::string>>& pieces) const;
    engine::Color3B convertColor_(std::string_view value) const;
    static std::vector<std::string> stringToChar_(std::string_view text);
    static void formatString_(std::vector<Run>& runs);
    void createSprite_(const std::vector<Run>& runs);
    void adjustPosition_();
    std::vector<engine::Size> getSizeOfSprites_() const;
    // Element centres, row by row; sets the laid-out size.
    std::vector<engine::Vec2> getPointOfSprite_(const std::vector<engine::Size>& sizes);
    void clear();
};
