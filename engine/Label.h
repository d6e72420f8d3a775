#pragma once

#include "engine/Node.h"
#include "engine/TextMetrics.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LabelType { TTF, SYSTEM_FONT, BMFONT };

// A text label measured by TextMetrics: its content size is its dimensions
// where set, else the size of its lines. A bitmap font's size comes from the
// font's own size file (see BitmapFontCache).
class Label : public Node {
public:
    static std::shared_ptr<Label> createWithTTF(std::string_view text, std::string_view fontFile, double fontSize,
                                                Size dimensions = {},
                                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static std::shared_ptr<Label> createWithSystemFont(std::string_view text, std::string_view fontName,
                                                       double fontSize, Size dimensions = {},
                                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static std::shared_ptr<Label> createWithBMFont(std::string_view fntFile, std::string_view text,
                                                   TextHAlignment hAlignment = TextHAlignment::LEFT);

    Label(LabelType type, std::string fontName, double fontSize);
    std::string_view typeName() const override { return "Label"; }
    NodeDisplay display() const override;

    void setString(std::string text);
    const std::string& getString() const { return text_; }

    LabelType getLabelType() const { return type_; }
    // The font file, or the system font's name.
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(double fontSize);
    double getFontSize() const { return fontSize_; }

    // The text wraps to `width` when above 0; a side of 0 follows the text.
    void setDimensions(double width, double height);
    Size getDimensions() const { return dimensions_; }
    // The lines as shown, wrapped to the dimensions' width.
    std::vector<std::string> getLines() const;

    void setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    // Kept as state; the outline does not change the measured size.
    void enableOutline(Color4B color, int size)
    {
        outlineColor_ = color;
        outlineSize_ = size;
    }
    int getOutlineSize() const { return outlineSize_; }
    Color4B getOutlineColor() const { return outlineColor_; }

private:
    void updateSize();

    LabelType type_;
    std::string fontName_;
    double fontSize_;
    std::string text_;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_;
    int outlineSize_ = 0;
};

}  // namespace engine
