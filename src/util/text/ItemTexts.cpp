/*
 * Rewrites square brackets as triangle signs, and cuts item lists into records by splitting first
 * at "#" and then at ":".
 */
#include "src/util/text/ItemTexts.h"

#include "engine/Log.h"
#include "src/util/text/StringUtils.h"

std::string replaceStr(std::string_view text)
{
    std::string replaced;
    replaced.reserve(text.size());
    for (char c : text) {
        if (c == '[') {
            replaced += "△";
        } else if (c == ']') {
            replaced += "▽";
        } else {
            replaced += c;
        }
    }
    return replaced;
}

std::vector<IdNumber> getId_Number(std::string_view text, bool keepTexts)
{
    std::vector<IdNumber> records;
    for (const auto& piece : splitStr(text, '#')) {
        if (piece.empty()) continue;
        const auto parts = splitStr(piece, ':');
        // "5:" still has two parts, the second empty, so its count becomes 0 or an empty text;
        // parts after the second are ignored.
        if (parts.size() < 2) {
            engine::logLine("getId_Number: piece \"" + piece + "\" has no \":\"; skipped");
            continue;
        }
        if (keepTexts) {
            records.push_back({host::Value(parts[0]), host::Value(parts[1])});
        } else {
            records.push_back({host::Value(Str2Int(parts[0])), host::Value(Str2Int(parts[1]))});
        }
    }
    return records;
}
