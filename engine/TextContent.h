#pragma once

#include "engine/Node.h"
#include "engine/TextMetrics.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// The text state that a label and a text widget share, measured by
// TextMetrics: the text, its font, the area it wraps in, its alignment and
// its colour. The node it is part of takes the measured size each time it
// may have changed.
class TextContent {
public:
    void setString(std::string text);
    const std::string& getString() const { return text_; }
    void setFontSize(double fontSize);
    double getFontSize() const { return fontSize_; }
    // The font file, or the system font's name.
    const std::string& getFontName() const { return fontName_; }
    // The lines as shown, wrapped to the area's width.
    std::vector<std::string> getLines() const;

    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

protected:
    TextContent(std::string fontName, double fontSize);
    // Not deleted through this part alone: it is always part of a node.
    ~TextContent() = default;

    void setFontName(std::string fontName) { fontName_ = std::move(fontName); }
    // The text wraps to the area's width when above 0; a side of 0 follows
    // the text.
    void setArea(Size area);
    Size area() const { return area_; }

    // The text and its font size, as the node shows them.
    NodeDisplay textDisplay() const;

    // Kept as state only; the label and the text widget each name their
    // accessors their own way.
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;

private:
    virtual void onTextResized(Size size) = 0;
    void measure();

    std::string text_;
    std::string fontName_;
    double fontSize_;
    Size area_;
    Color4B textColor_{255, 255, 255, 255};
};

}  // namespace engine
