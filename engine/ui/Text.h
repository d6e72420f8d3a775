#pragma once

#include "engine/TextContent.h"
#include "engine/TextMetrics.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// Text as a widget (touch disabled until enabled), measured by TextMetrics.
// Its size is the text area where set (the text wraps to the area's width),
// else the size of its lines, unless a size was set.
class Text : public Widget, public TextContent {
public:
    static std::shared_ptr<Text> create();
    static std::shared_ptr<Text> create(std::string_view text, std::string_view fontName, double fontSize);

    Text();
    std::string_view typeName() const override { return "Text"; }
    NodeDisplay display() const override;

    using TextContent::setFontName;

    // A side of 0 follows the text.
    void setTextAreaSize(Size size) { setArea(size); }
    Size getTextAreaSize() const { return area(); }

    void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }

private:
    void onTextResized(Size size) override { setContentSizeFromContent(size); }
};

}  // namespace engine::ui
