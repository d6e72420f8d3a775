/*
 * Turns a node tree into SVG text by walking it from the root, parents before children, and
 * writing one group per drawn node. Engine coordinates grow upwards and SVG's downwards, so y
 * positions are subtracted from the window height on their way out. Names and texts go through the
 * XML escaping, which also checks their UTF-8, because one bad byte would make a strict parser
 * refuse the document. No state is kept between calls.
 */
#include "sim/SvgSnapshot.h"

#include "engine/Director.h"
#include "engine/Node.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace SvgSnapshot {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// About the width of one character of an image name at font size 9.
constexpr double kImageNameCharWidth = 5;

// The length of the valid UTF-8 sequence starting text[i], or 0.
std::size_t utf8Length(std::string_view text, std::size_t i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The lead byte's high bits give the length: 0xE4 is 1110 0100, so three bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gives 0.
    unsigned char lead = byte(i);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xe  ? 3
                         : (lead >> 3) == 0x1e ? 4
                                               : 0;
    // Checked before the loop below, which would otherwise read past the end when a sequence is
    // cut short.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    }
    // Overlong forms and surrogates are not valid either.
    if (length == 2 && lead < 0xc2) return 0;
    // After 0xE0 a second byte under 0xA0 encodes a value below U+0800, which fits in two bytes;
    // after 0xED one from 0xA0 up falls in the surrogates, from U+D800.
    if (length == 3 && lead == 0xe0 && byte(i + 1) < 0xa0) return 0;
    if (length == 3 && lead == 0xed && byte(i + 1) >= 0xa0) return 0;
    // The four-byte range runs from U+10000 (F0 90) to U+10FFFF (F4 8F), so both ends need a look
    // at the second byte.
    if (length == 4 && ((lead == 0xf0 && byte(i + 1) < 0x90) || lead > 0xf4 || (lead == 0xf4 && byte(i + 1) >= 0x90))) {
        return 0;
    }
    return length;
}

std::string number(double x)
{
    char buffer[32];
    // Rounding noise and negative zero print as a plain 0.
    std::snprintf(buffer, sizeof buffer, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
    return buffer;
}

double worldScaleY(const engine::Node& node)
{
    // Subtracting the mapped origin removes the translation, and the length of what is left holds
    // under rotation: a parent scaled by 2 gives 2 at any angle.
    auto origin = node.convertToWorldSpace({0, 0});
    auto up = node.convertToWorldSpace({0, 1}) - origin;
    return std::hypot(up.x, up.y);
}

class Painter {
public:
    Painter(std::ostream& out, double height) : out_(out), height_(height) {}

    void paint(const engine::Node& node)
    {
        // Returning here drops the whole subtree, so a visible child of a hidden node is not
        // drawn.
        if (!node.isVisible() || !node.isRunning()) return;
        drawNode(node);
        for (const auto& child : node.childrenInDrawOrder()) paint(*child);
    }

private:
    void drawNode(const engine::Node& node)
    {
        const auto box = node.getWorldBoundingBox();
        const auto shown = node.display();
        const bool hasBox = box.size.width > 0 || box.size.height > 0;
        if (!hasBox && !shown.text) return;
        const double left = box.minX();
        // With a height of 640, a box from y 100 to 150 gets its top at 490.
        const double top = height_ - box.maxY();

        out_ << "<g><title>" << escapeXml(node.typeName());
        if (!node.getName().empty()) out_ << ' ' << escapeXml(node.getName());
        if (!shown.image.empty()) out_ << " (" << escapeXml(shown.image) << ')';
        out_ << "</title>";
        if (hasBox) {
            const char* stroke = !shown.image.empty() ? "#3070c0" : shown.text ? "#c03030" : "#a0a0a0";
            out_ << "<rect x=\"" << number(left) << "\" y=\"" << number(top) << "\" width=\"" << number(box.size.width)
                 << "\" height=\"" << number(box.size.height) << "\" fill=\"none\" stroke=\"" << stroke << "\"/>";
        }
        // Written inside the box where it fits; the title carries it always.
        if (!shown.image.empty() && static_cast<double>(shown.image.size()) * kImageNameCharWidth <= box.size.width) {
            out_ << "<text x=\"" << number(left + 2) << "\" y=\"" << number(top + 10)
                 << "\" font-size=\"9\" fill=\"#3070c0\">" << escapeXml(shown.image) << "</text>";
        }
        if (shown.text && !shown.text->empty()) drawText(node, *shown.text, shown.fontSize, box);
        out_ << "</g>\n";
    }

    void drawText(const engine::Node& node, const std::string& text, double fontSize, const engine::Rect& box)
    {
        const double size = fontSize * worldScaleY(node);
        std::vector<std::string_view> lines;
        for (std::size_t start = 0;;) {
            auto end = text.find('\n', start);
            lines.push_back(std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        // The lines centred on the box, the first one highest.
        const double firstBaseline =
            height_ - box.midY() - size * static_cast<double>(lines.size() - 1) / 2 + size * 0.35;
        // `lines` has at least one entry, so its size minus one cannot wrap. Two lines of size 20
        // on a box centred at y 340 of 640 get baselines 297 and 317.
        out_ << "<text x=\"" << number(box.midX()) << "\" font-size=\"" << number(size)
             << "\" text-anchor=\"middle\" fill=\"#202020\">";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            out_ << "<tspan x=\"" << number(box.midX()) << "\" y=\""
                 << number(firstBaseline + size * static_cast<double>(i)) << "\">" << escapeXml(lines[i]) << "</tspan>";
        }
        out_ << "</text>";
    }

    std::ostream& out_;
    double height_;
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
    Painter(out, area.height).paint(root);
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
            // Just one byte is skipped, so a good character right after a broken one is still
            // kept.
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
            // A carriage return is replaced as well; of the control characters below 0x20, tab and
            // newline pass.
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
