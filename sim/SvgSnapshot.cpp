/*
 * Draws a node tree as an SVG picture of the window, with outlines and labels standing in for the
 * artwork. The tree is first flattened into a list in drawing order, then each entry is written as
 * a titled group; the two passes let nodes under the last full-window fill be faded. Node boxes
 * have y growing upwards and SVG has it downwards, so coordinates are flipped against the window
 * height on writing. Names and texts pass through escapeXml, which also replaces invalid UTF-8.
 */
#include "sim/SvgSnapshot.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "sim/NodeLook.h"
#include "sim/WindowRect.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

namespace SvgSnapshot {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence starting text[i], or 0.
std::size_t utf8Length(std::string_view text, std::size_t i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xe  ? 3
                         : (lead >> 3) == 0x1e ? 4
                                               : 0;
    // A sequence cut off by the end of the text is invalid too. The caller then skips a single
    // byte, so E2 82 on its own becomes two replacement characters.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    }
    // Overlong forms and surrogates are not valid either.
    if (length == 2 && lead < 0xc2) return 0;
    if (length == 3 && lead == 0xe0 && byte(i + 1) < 0xa0) return 0;
    if (length == 3 && lead == 0xed && byte(i + 1) >= 0xa0) return 0;
    // Four bytes must give U+10000 to U+10FFFF: F0 80 would be overlong, and F4 90 lies past the
    // last code point.
    if (length == 4 && ((lead == 0xf0 && byte(i + 1) < 0x90) || lead > 0xf4 || (lead == 0xf4 && byte(i + 1) >= 0x90))) {
        return 0;
    }
    return length;
}

// Six significant digits: 12.3456789 becomes 12.3457. Rounding residue near zero prints as a plain
// 0, not as 1e-17 or -0.
std::string number(double x)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
    return buffer;
}

double worldScaleY(const engine::Node& node)
{
    auto origin = node.convertToWorldSpace({0, 0});
    auto up = node.convertToWorldSpace({0, 1}) - origin;
    return std::hypot(up.x, up.y);
}

std::string colourText(engine::Color3B c)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

bool covers(const engine::Rect& box, const engine::Size& area)
{
    return box.minX() <= 0 && box.minY() <= 0 && box.maxX() >= area.width && box.maxY() >= area.height;
}

// One node to draw, in drawing order.
struct Item {
    // Not owned: the tree must stay as it is from collect until the last write.
    const engine::Node* node = nullptr;
    // In window coordinates, already cut to the clips around the node.
    engine::Rect box;
    engine::NodeDisplay shown;
    NodeLook look;
    int clipId = -1;  // the clip path it is drawn inside
    // Set on a node that clips its children: the clip path it starts.
    std::optional<engine::Rect> startsClip;
    int ownClipId = -1;
};

// Walks the tree first, so that what a later full-window picture or dim
// covers is known before anything is written.
class Painter {
public:
    Painter(std::ostream& out, engine::Size area) : out_(out), area_(area) {}

    void paint(const engine::Node& root)
    {
        collect(root, std::nullopt, -1);
        std::size_t firstUncovered = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const auto& item = items_[i];
            // The last covering node wins: with covers at 1 and 3, items 0 to 2 are faded, item 1
            // included. With none, the index stays 0 and nothing fades.
            if (item.look.fills && item.look.opacity > 0 && covers(item.box, area_)) firstUncovered = i;
        }
        for (std::size_t i = 0; i < items_.size(); ++i) write(items_[i], i < firstUncovered);
    }

private:
    void collect(const engine::Node& node, std::optional<engine::Rect> clip, int clipId)
    {
        if (!node.isVisible() || !node.isRunning()) return;
        Item item{&node, WindowRect::of(node), node.display(), {}, clipId, std::nullopt, -1};
        item.look = NodeLook::of(node, item.shown);
        if (clip) {
            // A node without area has an empty intersection everywhere, so it must not be judged
            // out of view: its children may still show.
            const bool hasArea = item.box.size.width > 0 && item.box.size.height > 0;
            item.box = WindowRect::intersection(item.box, *clip);
            // A row scrolled out of its view, with all it holds.
            if (hasArea && (item.box.size.width <= 0 || item.box.size.height <= 0)) return;
        }
        if (WindowRect::clipsChildren(node)) {
            item.startsClip = item.box;
            item.ownClipId = nextClipId_++;
            // `clip` and `clipId` are this call's own copies, so the change reaches the children
            // but not the siblings. The box is already cut to the outer clips, so one clip
            // reference per node is enough even when clips nest.
            clip = item.box;
            clipId = item.ownClipId;
        }
        const bool drawn = item.look.opacity > 0;
        // A fully transparent clipping node is kept because its children refer to its clip path;
        // write defines that path and draws nothing more for the node.
        if (drawn || item.startsClip) items_.push_back(std::move(item));
        for (const auto& child : node.childrenInDrawOrder()) collect(*child, clip, clipId);
    }

    void write(const Item& item, bool covered)
    {
        if (item.startsClip) {
            out_ << "<clipPath id=\"clip" << item.ownClipId << "\">";
            rect(*item.startsClip, "");
            out_ << "</clipPath>\n";
        }
        const auto& node = *item.node;
        const auto& shown = item.shown;
        const auto& look = item.look;
        const bool hasText = shown.text && !shown.text->empty();
        // A container shows nothing of its own: only what it holds.
        const bool container = shown.image.empty() && !shown.text && !look.fills;
        // Either dimension is enough, so a line without thickness still gets its outline.
        const bool hasBox = item.box.size.width > 0 || item.box.size.height > 0;
        if (container || (!hasBox && !hasText) || look.opacity <= 0) return;

        double opacity = look.opacity * (look.grey ? kGreyOpacity : 1);
        // A cap, not a factor: a grey node at 0.8 comes to 0.4 and is lowered to 0.3, while one
        // already at 0.2 stays there. The title still reports the node's own opacity.
        if (covered) opacity = std::min(opacity, kCoveredOpacity);
        out_ << "<g";
        if (item.clipId >= 0) out_ << " clip-path=\"url(#clip" << item.clipId << ")\"";
        if (opacity < 1) out_ << " opacity=\"" << number(opacity) << "\"";
        out_ << "><title>" << escapeXml(node.typeName());
        if (!node.getName().empty()) out_ << ' ' << escapeXml(node.getName());
        if (!shown.image.empty()) out_ << " (" << escapeXml(shown.image) << ')';
        if (look.grey) out_ << " grey";
        if (look.highlighted) out_ << " highlighted";
        if (look.tint) out_ << " colour " << colourText(*look.tint);
        if (look.opacity < 1) out_ << " opacity " << number(look.opacity);
        if (covered) out_ << " covered";
        out_ << "</title>";
        if (hasBox) {
            // An image outranks text in choosing the outline colour, and a highlight replaces
            // either.
            const char* stroke = !shown.image.empty() ? "#3070c0" : hasText ? "#c03030" : "#a0a0a0";
            std::string paint = " fill=\"" + (look.tint ? colourText(*look.tint) + "\" fill-opacity=\"0.2" : "none") +
                                "\" stroke=\"" + std::string(look.highlighted ? kHighlightStroke : stroke) + "\"";
            if (look.highlighted) paint += " stroke-width=\"3\"";
            if (look.grey) paint += " stroke-dasharray=\"4 3\"";
            rect(item.box, paint);
        }
        const auto label = shown.image.empty() ? std::string{}
                                               : NodeLook::imageLabel(shown.image, item.box.size.width - 4, kLabelSize);
        if (!label.empty() && item.box.size.height >= kLabelSize) {
            out_ << "<text x=\"" << number(item.box.minX() + 2) << "\" y=\""
                 << number(area_.height - item.box.maxY() + kLabelSize + 1) << "\" font-size=\"" << number(kLabelSize)
                 << "\" fill=\"#3070c0\">" << escapeXml(label) << "</text>";
        }
        // Takes the uncut box: the text of a half-scrolled row keeps its real place and is cut by
        // the clip path, where item.box would centre it in the visible strip.
        if (hasText) drawText(node, NodeLook::lines(node, shown), shown.fontSize, WindowRect::of(node));
        out_ << "</g>\n";
    }

    // `paint`: more attributes, each after a blank.
    void rect(const engine::Rect& box, std::string_view paint)
    {
        out_ << "<rect x=\"" << number(box.minX()) << "\" y=\"" << number(area_.height - box.maxY())
             << "\" width=\"" << number(box.size.width) << "\" height=\"" << number(box.size.height) << '"' << paint
             << "/>";
    }

    void drawText(const engine::Node& node, const std::vector<std::string>& lines, double fontSize,
                  const engine::Rect& box)
    {
        // Also keeps `lines.size() - 1` below from wrapping round.
        if (lines.empty()) return;
        // In a window 640 high, three lines of size 20 centred on y 320 get baselines 307, 327 and
        // 347; the 0.35 drops each baseline below its line's middle, so that the glyphs look
        // centred.
        const double size = fontSize * worldScaleY(node);
        // The lines centred on the box, the first one highest.
        const double firstBaseline =
            area_.height - box.midY() - size * static_cast<double>(lines.size() - 1) / 2 + size * 0.35;
        out_ << "<text x=\"" << number(box.midX()) << "\" font-size=\"" << number(size)
             << "\" text-anchor=\"middle\" fill=\"#202020\">";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            out_ << "<tspan x=\"" << number(box.midX()) << "\" y=\""
                 << number(firstBaseline + size * static_cast<double>(i)) << "\">" << escapeXml(lines[i]) << "</tspan>";
        }
        out_ << "</text>";
    }

    static constexpr double kLabelSize = 9;
    // What a full-window picture or dim covers.
    static constexpr double kCoveredOpacity = 0.3;
    static constexpr double kGreyOpacity = 0.5;
    static constexpr const char* kHighlightStroke = "#e08000";

    std::ostream& out_;
    engine::Size area_;
    // Filled by collect and not cleared, so one Painter serves one paint.
    std::vector<Item> items_;
    int nextClipId_ = 0;
};

}  // namespace

std::string render(const engine::Node& root)
{
    const auto area = engine::Director::get().getWinSize();
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(area.width) << "\" height=\""
        << number(area.height) << "\" viewBox=\"0 0 " << number(area.width) << ' ' << number(area.height)
        << "\" font-family=\"sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\" stroke=\"#000000\"/>\n";
    Painter(out, area).paint(root);
    out << "</svg>\n";
    return out.str();
}

std::string escapeXml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto length = utf8Length(text, i);
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        if (length > 1) {
            out += text.substr(i, length);
            i += length;
            continue;
        }
        char c = text[i++];
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // XML 1.0 bars these characters even in escaped form, apart from the carriage return,
            // which is replaced as well.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
                out += kReplacement;
            } else {
                out += c;
            }
        }
    }
    return out;
}

}  // namespace SvgSnapshot
