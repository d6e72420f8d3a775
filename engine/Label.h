#pragma once

#include "engine/Node.h"
#include "engine/TextContent.h"
#include "engine/TextMetrics.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LabelType { TTF, SYSTEM_FONT, BMFONT };

// A text label measured by TextMetrics: its content size is its dimensions
// where set, else the size of its lines. A bitmap font's size comes from the
// font's own size file (see BitmapFontCache).
class Label : public Node, public TextContent {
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

    LabelType getLabelType() const { return type_; }

    // The text wraps to `width` when above 0; a side of 0 follows the text.
    void setDimensions(double width, double height) { setArea({width, height}); }
    Size getDimensions() const { return area(); }

    void setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // Kept as state; the outline does not change the measured size.
    void enableOutline(Color4B color, int size)
    {
        outlineColor_ = color;
        outlineSize_ = size;
    }
    int getOutlineSize() const { return outlineSize_; }
    Color4B getOutlineColor() const { return outlineColor_; }

private:
    void onTextResized(Size size) override { setContentSize(size); }

    LabelType type_;
    Color4B outlineColor_;
    int outlineSize_ = 0;
};

}  // namespace engine
