/*
 * Works out from a node's engine state how a snapshot should show it. of() gathers opacity, marks
 * and fill, lines() picks the text lines, and imageLabel() cuts an image name down to a width.
 * What a node is gets decided by dynamic_cast, so one that is no widget, layout or text content
 * skips the steps meant for those.
 */
#include "sim/NodeLook.h"

#include "engine/LayerColor.h"
#include "engine/TextContent.h"
#include "engine/TextMetrics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace {

constexpr std::string_view kEllipsis = "…";
// Fewer characters than this before the ellipsis say nothing.
constexpr std::size_t kShortestLabel = 2;

// Three equal channels below 255 count as grey, so black does and full white does not.
bool isGrey(engine::Color3B c) { return c.r == c.g && c.g == c.b && c.r < 255; }

std::vector<std::string> splitAtLineEnds(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const auto end = text.find('\n', start);
        // Without a further line end, substr takes the remainder. A text that ends in a line end
        // gives an empty last line.
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

NodeLook NodeLook::of(const engine::Node& node, const engine::NodeDisplay& shown)
{
    NodeLook look;
    look.opacity = node.getDisplayedOpacity() / 255.0;
    const auto colour = node.getColor();
    look.grey = isGrey(colour);
    if (colour != engine::Color3B{} && !look.grey) {
        look.tint = colour;
        look.highlighted = true;
    }
    if (const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node)) {
        // Or-ed with the colour's result, so an enabled, bright widget still shows grey when its
        // colour is grey.
        look.grey = look.grey || !widget->isEnabled() || !widget->isBright();
        look.highlighted = look.highlighted || widget->isHighlighted();
    }
    const auto* layout = dynamic_cast<const engine::ui::Layout*>(&node);
    look.fills = !shown.image.empty() || dynamic_cast<const engine::LayerColor*>(&node) ||
                 (layout && layout->getBackGroundColorType() == engine::ui::BackGroundColorType::SOLID &&
                  layout->getBackGroundColorOpacity() > 0);
    return look;
}

std::vector<std::string> NodeLook::lines(const engine::Node& node, const engine::NodeDisplay& shown)
{
    if (!shown.text || shown.text->empty()) return {};
    // Only a text shown as it is set: a masked one is split as shown.
    const auto* content = dynamic_cast<const engine::TextContent*>(&node);
    if (content && content->getString() == *shown.text) return content->getLines();
    return splitAtLineEnds(*shown.text);
}

std::string NodeLook::imageLabel(std::string_view image, double width, double fontSize)
{
    auto name = image.substr(image.find_last_of('/') + 1);
    // "a.b.png" becomes "a.b", while ".png" keeps its name because its only dot is at 0.
    if (const auto dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    if (engine::TextMetrics::lineWidth(name, fontSize) <= width) return std::string(name);
    // Negative when the ellipsis alone is too wide; no character fits then and the label comes out
    // empty.
    const double room = width - engine::TextMetrics::lineWidth(kEllipsis, fontSize);
    std::size_t kept = 0;
    std::size_t characters = 0;
    while (kept < name.size()) {
        // Advances by whole characters, so a multi-byte one is not cut in two.
        const auto next = kept + engine::TextMetrics::characterLength(name.substr(kept));
        if (engine::TextMetrics::lineWidth(name.substr(0, next), fontSize) > room) break;
        kept = next;
        ++characters;
    }
    if (characters < kShortestLabel) return {};
    return std::string(name.substr(0, kept)) + std::string(kEllipsis);
}
