#pragma once

#include "engine/Geometry.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// The fixed text-width model that makes layouts deterministic: a UTF-8
// character of three bytes or more is one font size wide, any other
// character half a font size; a line is one font size high.
class TextMetrics {
public:
    // Where a text's font size is not given.
    static constexpr double kDefaultFontSize = 24;

    // Bytes of the character at the start of `text` (0 only for empty text).
    // A lead byte without its continuation bytes, or a stray continuation
    // byte, is a character of one byte.
    static std::size_t characterLength(std::string_view text);
    static std::size_t characterCount(std::string_view text);

    // Width of `text` as one line; a "\n" inside counts as a character.
    static double lineWidth(std::string_view text, double fontSize);

    // The lines `text` shows: split at every "\n", and, when `maxWidth` is
    // above 0, wrapped into it, at blanks where possible (the blanks at a
    // wrap are dropped), else between characters. A character wider than
    // `maxWidth` gets a line of its own. Empty text has no lines.
    static std::vector<std::string> lines(std::string_view text, double fontSize, double maxWidth = 0);

    // The size of a text block: `area` where its sides are above 0, else
    // the widest line and the lines' total height.
    static Size blockSize(std::string_view text, double fontSize, Size area = {});
};

}  // namespace engine
