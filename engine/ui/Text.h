#pragma once

#include "engine/TextMetrics.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Text as a widget (touch disabled until enabled), measured by TextMetrics.
// Its size is the text area where set (the text wraps to the area's width),
// else the size of its lines, unless a size was set.
class Text : public Widget {
public:
    static std::shared_ptr<Text> create();
    static std::shared_ptr<Text> create(std::string_view text, std::string_view fontName, double fontSize);

    Text();
    std::string_view typeName() const override { return "Text"; }
    NodeDisplay display() const override;

    void setString(std::string text);
    const std::string& getString() const { return text_; }
    void setFontSize(double fontSize);
    double getFontSize() const { return fontSize_; }
    void setFontName(std::string fontName) { fontName_ = std::move(fontName); }
    const std::string& getFontName() const { return fontName_; }

    // A side of 0 follows the text.
    void setTextAreaSize(Size size);
    Size getTextAreaSize() const { return area_; }
    // The lines as shown, wrapped to the text area's width.
    std::vector<std::string> getLines() const;

    void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }

    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

private:
    void updateSize();

    std::string text_;
    std::string fontName_;
    double fontSize_;
    Size area_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColor_{255, 255, 255, 255};
};

}  // namespace engine::ui
