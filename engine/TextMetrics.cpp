/*
 * Models text width without any font data: bytes are grouped into UTF-8 characters, a character's
 * byte count gives its width, and wrapping and block size are sums of those widths. Row breaking
 * works on views into the caller's text, so listing the lines copies them once and measuring
 * copies nothing. Both go through the same line walk, which keeps a block's measured height in
 * step with the lines that are listed.
 */
#include "engine/TextMetrics.h"

#include <algorithm>

namespace engine {
namespace {

// Bytes a lead byte announces; 0 for a byte that cannot start a character.
std::size_t announcedLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;  // continuation byte
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 0;
}

double characterWidth(std::size_t bytes, double fontSize) { return bytes >= 3 ? fontSize : fontSize / 2; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanksRight(std::string_view text)
{
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

struct Row {
    std::string_view text;
    std::size_t next;  // where the rest of the line starts
};

// The first row of a line without "\n" that fits into `maxWidth`.
Row firstRow(std::string_view line, double fontSize, double maxWidth)
{
    // Blanks that open a line are no place to wrap: breaking there would give a row that trims to
    // nothing.
    std::size_t lastBlank = 0;  // 0: no blank after a visible character yet
    bool seenVisible = false;
    double width = 0;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length = TextMetrics::characterLength(line.substr(at));
        const double w = characterWidth(length, fontSize);
        // The test on `at` lets the first character in even when it is too wide, so a row takes at
        // least one character and the caller's loop moves on.
        if (width + w > maxWidth && at > 0) {
            // With font size 24 and width 40, "ab cd" reaches 36 after the blank and 'c' would
            // make 48, so the row ends at the blank, 2, and the rest starts at 3. A blank that
            // overflows is itself the break; a word with no blank before it is cut at `at`.
            const std::size_t end = isBlank(line[at]) ? at : (lastBlank > 0 ? lastBlank : at);
            std::size_t next = end;
            while (next < line.size() && isBlank(line[next])) ++next;
            return {trimBlanksRight(line.substr(0, end)), next};
        }
        if (!isBlank(line[at])) {
            seenVisible = true;
        } else if (seenVisible) {
            lastBlank = at;
        }
        width += w;
        at += length;
    }
    return {line, line.size()};
}

// Hands each line `text` shows to `visit`, as TextMetrics::lines finds them,
// so that measuring keeps no copies.
template <class Visit>
void forEachLine(std::string_view text, double fontSize, double maxWidth, Visit visit)
{
    if (text.empty()) return;
    for (std::size_t start = 0;;) {
        const std::size_t newline = text.find('\n', start);
        std::string_view line = text.substr(start, newline == std::string_view::npos ? text.npos : newline - start);
        if (maxWidth > 0) {
            // Runs once even for an empty line, so that two newlines in a row still show a blank
            // line between them.
            do {
                const Row row = firstRow(line, fontSize, maxWidth);
                visit(row.text);
                line.remove_prefix(row.next);
            } while (!line.empty());
        } else {
            visit(line);
        }
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
}

}  // namespace

std::size_t TextMetrics::characterLength(std::string_view text)
{
    if (text.empty()) return 0;
    const std::size_t length = announcedLength(static_cast<unsigned char>(text[0]));
    // Stray and plain bytes both count as one. The size test must come before the loop, which
    // would otherwise read past a character cut off at the end.
    if (length <= 1 || length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

std::size_t TextMetrics::characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text.substr(at))) ++count;
    return count;
}

double TextMetrics::lineWidth(std::string_view text, double fontSize)
{
    double width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text.substr(at));
        width += characterWidth(length, fontSize);
        at += length;
    }
    return width;
}

std::vector<std::string> TextMetrics::lines(std::string_view text, double fontSize, double maxWidth)
{
    std::vector<std::string> out;
    forEachLine(text, fontSize, maxWidth, [&out](std::string_view line) { out.emplace_back(line); });
    return out;
}

Size TextMetrics::blockSize(std::string_view text, double fontSize, Size area)
{
    // With both sides given the text cannot change the result, so it is not walked.
    if (area.width > 0 && area.height > 0) return area;
    double widest = 0;
    std::size_t count = 0;
    forEachLine(text, fontSize, area.width, [&](std::string_view line) {
        widest = std::max(widest, lineWidth(line, fontSize));
        ++count;
    });
    return {area.width > 0 ? area.width : widest, area.height > 0 ? area.height : static_cast<double>(count) * fontSize};
}

}  // namespace engine
