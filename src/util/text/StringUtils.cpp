/*
 * Splits texts, reads and groups numbers, and counts or cuts UTF-8 text by character. Str2Num
 * tests each byte against one PatternItem, while splitStr looks for a plain character. The
 * formatNumberThousands overloads differ in how they obtain the decimal text and then share
 * groupByFour. getStringLength and getSubString both step by characterBytes, which keeps their
 * counts in agreement. All of it works on its arguments alone, and bad input is logged by size
 * where it might be private.
 */
#include "src/util/text/StringUtils.h"

#include "engine/Log.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

// One item of a matching pattern: a character, "." or "%x".
class PatternItem {
public:
    // A lone "%" is refused because it escapes nothing; "%%" stands for the percent sign.
    static std::optional<PatternItem> parse(std::string_view pattern)
    {
        if (pattern.size() == 1 && pattern[0] != '%') return PatternItem(pattern[0], false);
        if (pattern.size() == 2 && pattern[0] == '%') return PatternItem(pattern[1], true);
        return std::nullopt;
    }

    // Takes an unsigned char because the <cctype> functions accept no negative values other than
    // EOF.
    bool matches(unsigned char c) const
    {
        if (!escaped_) return symbol_ == '.' || static_cast<unsigned char>(symbol_) == c;
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(symbol_)));
        std::optional<bool> inClass;
        switch (lower) {
        case 'a': inClass = std::isalpha(c) != 0; break;
        case 'd': inClass = std::isdigit(c) != 0; break;
        case 'l': inClass = std::islower(c) != 0; break;
        case 's': inClass = std::isspace(c) != 0; break;
        case 'u': inClass = std::isupper(c) != 0; break;
        case 'w': inClass = std::isalnum(c) != 0; break;
        case 'x': inClass = std::isxdigit(c) != 0; break;
        case 'p': inClass = std::ispunct(c) != 0; break;
        case 'c': inClass = std::iscntrl(c) != 0; break;
        default: break;
        }
        if (!inClass) return static_cast<unsigned char>(symbol_) == c;  // "%." and the like
        const bool complement = std::isupper(static_cast<unsigned char>(symbol_)) != 0;
        // An upper-case class letter inverts the answer: for "%D" the byte "5" is in the digit
        // class, so it does not match, while "a" does.
        return *inClass != complement;
    }

private:
    PatternItem(char symbol, bool escaped) : symbol_(symbol), escaped_(escaped) {}

    char symbol_;
    bool escaped_;
};

// Bytes of the character whose first byte is `lead`, by UTF-8's rules; a
// byte that cannot start a character stands alone.
std::size_t characterBytes(unsigned char lead)
{
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    return 1;
}

// Puts a comma before the last four digits of the leading run of digits
// (after an optional minus sign) for as long as that run has five or more.
std::string groupByFour(std::string text)
{
    const std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t run = 0;
    while (start + run < text.size() && std::isdigit(static_cast<unsigned char>(text[start + run]))) ++run;
    // Works from the right, so a comma already inserted never shifts a later position: 123456789
    // becomes "12345,6789" with a run of 5, then "1,2345,6789" with a run of 1, which ends the
    // loop.
    while (run >= 5) {
        run -= 4;
        text.insert(start + run, 1, ',');
    }
    return text;
}

bool readsAsNumber(std::string_view text)
{
    double value = 0;
    const auto* end = text.data() + text.size();
    // Reading must reach the end of the text, so "12a" fails; std::from_chars also takes no
    // leading space or plus sign.
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

}  // namespace

std::vector<std::string> splitStr(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t start = 0;
    for (auto found = text.find(separator); found != std::string_view::npos; found = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> Str2Num(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    const auto item = PatternItem::parse(separator);
    if (!item) {
        engine::logLine("Str2Num: separator pattern \"" + std::string(separator) + "\" is not one pattern item");
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!item->matches(static_cast<unsigned char>(text[i]))) continue;
        pieces.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    // This is where a trailing separator loses its empty piece: "a##b#" gives "a", "" and "b".
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

std::int64_t Str2Int(std::string_view text)
{
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (char c : text) {
        // A byte below "0" gives a negative digit, so the value can run towards either end of the
        // range; "-5" becomes -3 and then -25.
        const std::int64_t digit = static_cast<std::int64_t>(static_cast<unsigned char>(c)) - '0';
        std::int64_t tenfold = 0;
        std::int64_t next = 0;
        std::optional<std::int64_t> clamped;
        // The sign of the value tells which end a failed multiplication passed; when only the
        // addition fails, the sign of the digit tells it.
        if (__builtin_mul_overflow(value, std::int64_t{10}, &tenfold)) {
            clamped = value > 0 ? kMax : kMin;
        } else if (__builtin_add_overflow(tenfold, digit, &next)) {
            clamped = digit > 0 ? kMax : kMin;
        }
        if (clamped) {
            // The text itself stays out of the log: the player may have typed it.
            engine::logLine("Str2Int: a text of " + std::to_string(text.size()) + " bytes is out of range; clamped");
            return *clamped;
        }
        value = next;
    }
    return value;
}

std::string formatNumberThousands(std::int64_t number) { return groupByFour(std::to_string(number)); }

std::string formatNumberThousands(double number)
{
    char buffer[32];
    // From fourteen integer digits upwards this format may switch to an exponent, as 1e15 does
    // with "1e+15"; its leading run is then one digit and gets no comma. 123456.5 gives
    // "12,3456.5".
    std::snprintf(buffer, sizeof buffer, "%.14g", number);
    return groupByFour(buffer);
}

std::string formatNumberThousands(std::string_view numberText)
{
    if (!readsAsNumber(numberText)) {
        // The text stays out of the log: it need not be a number the system wrote.
        engine::logLine("formatNumberThousands: a text of " + std::to_string(numberText.size()) +
                        " bytes is not a number; shown as it is");
        return std::string(numberText);
    }
    return groupByFour(std::string(numberText));
}

std::size_t getStringLength(std::string_view text)
{
    std::size_t count = 0;
    // The step may pass the end when the last character is cut short; the loop then stops with
    // that character already counted.
    for (std::size_t i = 0; i < text.size(); i += characterBytes(static_cast<unsigned char>(text[i]))) ++count;
    return count;
}

std::string getSubString(std::string_view text, std::int64_t count)
{
    std::size_t end = 0;
    for (std::int64_t taken = 0; taken < count && end < text.size(); ++taken) {
        end += characterBytes(static_cast<unsigned char>(text[end]));
    }
    // A character cut short can put `end` beyond the text, so it is brought back to the text's
    // size.
    return std::string(text.substr(0, std::min(end, text.size())));
}
