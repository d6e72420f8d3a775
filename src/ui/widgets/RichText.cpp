/*
 * Turns bracket markup into a flat list of nodes and places them in rows. A new text passes
 * through parsing into runs, splitting into characters, node creation and layout, in that order,
 * while a new wrap width repeats only the layout on the existing nodes. _spriteArray links the
 * stages: its order is the reading order, and layout pairs positions with it by index. Old nodes
 * are removed before parsing, so a failed parse has nothing left to show.
 */
#include "src/ui/widgets/RichText.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "src/config/Fonts.h"
#include "src/util/text/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <numeric>

namespace {

struct BracketGroup {
    std::size_t at = 0;
    std::size_t length = 0;
    bool closing = false;
};

// Every bracket group with a matching "]" (nesting counted), left to right;
// the scan resumes after each group. A "[" without a match starts none.
std::vector<BracketGroup> bracketGroups(std::string_view text)
{
    std::vector<BracketGroup> groups;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        // For "[a[b]]" the depth goes 1, 2, 1, 0, which gives one group of length 6; the inner
        // brackets form no group of their own.
        int depth = 0;
        std::size_t end = i;
        for (; end < text.size(); ++end) {
            if (text[end] == '[') ++depth;
            if (text[end] == ']' && --depth == 0) break;
        }
        if (end == text.size()) {
            // Only this one "[" is passed over, so a complete group later in the text is still
            // found: "[[a]" yields "[a]" at 1.
            ++i;
            continue;
        }
        // Reading i + 1 stays in range, because the matching "]" lies at i + 1 or later.
        groups.push_back({i, end - i + 1, text[i + 1] == '/'});
        i = end + 1;
    }
    return groups;
}

// A tag's pieces as key and value, in order: the inside cut at every blank,
// each piece at its "=" (the value runs to a second "=", if any).
// std::nullopt when a piece has no "=".
std::optional<std::vector<std::pair<std::string, std::string>>> tagPieces(std::string_view inside)
{
    std::vector<std::pair<std::string, std::string>> pieces;
    for (const auto& piece : splitStr(inside, ' ')) {
        const auto equals = piece.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const auto value = std::string_view(piece).substr(equals + 1);
        // When there is no second "=", find returns npos and substr takes the whole rest; "a=b=c"
        // gives the key "a" and the value "b".
        pieces.emplace_back(piece.substr(0, equals), std::string(value.substr(0, value.find('='))));
    }
    return pieces;
}

bool digitsAndDots(std::string_view value)
{
    // The cast matters because std::isdigit is undefined for negative char values, which bytes of
    // non-ASCII text can have. An empty value passes this test and is turned down later by
    // from_chars.
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
}

// A value of digits and dots is a number, or absent when it reads as none
// (empty, two dots); any other value is a text.
struct TagValue {
    std::optional<double> number;
    std::optional<std::string> text;
};

TagValue classify(const std::string& value)
{
    // A sign or an exponent makes the value a text, so "-5" and "1e3" are not numbers here.
    if (!digitsAndDots(value)) return {std::nullopt, value};
    double number = 0;
    const auto* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // Comparing stop with end rejects a partly read value: "1.2.3" stops after "1.2" and comes
    // back with neither number nor text.
    if (error != std::errc() || stop != end) return {};
    // The text is kept beside the number, so a font or image name made of digits still works as a
    // name.
    return {number, value};
}

// Logs only values that classify as text. An empty value or one like "1.2.3" is dropped silently,
// and in both cases the caller falls back to its default.
std::optional<double> numberOf(std::string_view key, const std::string& value)
{
    const auto read = classify(value);
    if (!read.number && read.text) {
        engine::logLine("RichText: " + std::string(key) + "=" + value + " is not a number; ignored");
    }
    return read.number;
}

std::optional<std::uint8_t> hexComponent(std::string_view digits)
{
    unsigned value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // The end check refuses a half-valid pair such as "1g". The caller passes at most two digits,
    // so the value is at most 255 and fits the cast.
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// Characters in the default style.
RichText::Run plainRun(std::string_view text)
{
    RichText::Run run;
    run.text = std::string(text);
    return run;
}

}  // namespace

std::shared_ptr<RichText> RichText::create(const Params& params)
{
    auto label = std::make_shared<RichText>();
    label->_fontName = std::string(font_fang_zheng_yuan_jian);
    label->_fontSize = params.fontSize.value_or(kDefaultFontSize);
    label->_fontColor = params.fontColor.value_or(engine::Color3B{255, 255, 255});
    label->_dimensions = params.dimensions.value_or(engine::Size{});
    label->setContentSize(label->_dimensions);
    label->setIgnoreAnchorPointForPosition(false);
    label->_containLayer = engine::Layer::create();
    label->_containLayer->setContentSize(label->_dimensions);
    label->addChild(label->_containLayer);
    // Comes last, because laying out the text needs the defaults, the dimensions and _containLayer
    // set above.
    if (params.text) label->setLabelString(*params.text);
    return label;
}

void RichText::setLabelString(std::string_view text)
{
    // _textStr is stored before parsing, so repeating a text that failed to parse also returns
    // here and is not logged again. Changing a default style field and passing the same text
    // redraws nothing.
    if (_textStr && *_textStr == text) return;
    _textStr = std::string(text);
    clear();
    auto runs = parseString_(text);
    if (!runs) return;
    formatString_(*runs);
    createSprite_(*runs);
    adjustPosition_();
}

void RichText::setDimensions(engine::Size size)
{
    _dimensions = size;
    _containLayer->setContentSize(size);
    adjustPosition_();
}

// The laid-out size stays until a new text is laid out: markup that does
// not parse leaves the label empty with the previous text's size.
void RichText::clear()
{
    _containLayer->removeAllChildren();
    _spriteArray.clear();
}

std::optional<std::vector<RichText::Run>> RichText::parseString_(std::string_view text) const
{
    const auto groups = bracketGroups(text);
    // Without an opening group the whole text is one plain run, so a stray "[/b]" shows as
    // characters.
    if (std::none_of(groups.begin(), groups.end(), [](const BracketGroup& g) { return !g.closing; })) {
        return std::vector<Run>{plainRun(text)};
    }
    std::vector<Run> runs;
    // Index just past the last finished run; the text from here to the next tag is plain. In "Hi
    // [scale=2]yo[/scale]!" the tag is at 3, the run's text spans 12 to 14, and rest becomes 22,
    // leaving "!" for the final addPlain.
    std::size_t rest = 0;
    auto addPlain = [&](std::size_t from, std::size_t to) {
        if (to > from) runs.push_back(plainRun(text.substr(from, to - from)));
    };
    auto fail = [&](std::string_view why, std::string_view tag) {
        engine::logLine("RichText: " + std::string(why) + " at " + std::string(tag) + "; the label stays empty");
        return std::nullopt;
    };
    for (const auto& group : groups) {
        if (group.closing) continue;
        const auto tag = text.substr(group.at, group.length);
        const auto inside = tag.substr(1, tag.size() - 2);
        // A bracket group without "=" is no tag: it shows as characters.
        if (inside.find('=') == std::string_view::npos) continue;
        // A tag that starts before rest lies in the text of the run just added. Runs do not nest,
        // so the whole markup is refused; a bracket group without "=" was already let through
        // above and stays part of that run's text.
        if (group.at < rest) return fail("a run inside another run", tag);
        const auto pieces = tagPieces(inside);
        if (!pieces) return fail("a piece without \"=\"", tag);
        // Only the first key names the closing tag: "[fontColor=ff0000 fontSize=30]" must end with
        // "[/fontColor]".
        const std::string closing = "[/" + pieces->front().first + "]";
        const auto start = group.at + group.length;
        const auto close = text.find(closing, start);
        if (close == std::string_view::npos) return fail("no closing " + closing, tag);
        // The plain text goes in before the run, as the order of runs is the order on screen.
        addPlain(rest, group.at);
        Run run = styleOf_(*pieces);
        run.text = std::string(text.substr(start, close - start));
        runs.push_back(std::move(run));
        rest = close + closing.size();
    }
    addPlain(rest, text.size());
    return runs;
}

RichText::Run RichText::styleOf_(const std::vector<std::pair<std::string, std::string>>& pieces) const
{
    std::map<std::string, std::string, std::less<>> values;
    // Assignment overwrites, so the last piece with a given key wins. Keys not looked up below
    // have no effect.
    for (const auto& [key, value] : pieces) values[key] = value;
    Run run;
    if (auto found = values.find("fontColor"); found != values.end()) run.fontColor = convertColor_(found->second);
    if (auto found = values.find("fontSize"); found != values.end()) run.fontSize = numberOf("fontSize", found->second);
    if (auto found = values.find("scale"); found != values.end()) run.scale = numberOf("scale", found->second);
    // Going through classify leaves an empty name absent, so the label's default font applies.
    if (auto found = values.find("fontName"); found != values.end()) run.fontName = classify(found->second).text;
    if (auto found = values.find("image"); found != values.end()) run.image = classify(found->second).text;
    return run;
}

engine::Color3B RichText::convertColor_(std::string_view value) const
{
    // Two digits a component from the end: blue, green, red; a component
    // that is missing or not hexadecimal keeps the default's.
    auto component = [value](std::size_t fromEnd, std::uint8_t fallback) {
        // "ff8000" gives blue from "00", green from "80" and red from "ff". The shorter "f80"
        // gives blue 0x80 and green 0x0f, and red keeps the default. Characters before the last
        // six are ignored.
        if (value.size() <= fromEnd) return fallback;
        const std::size_t stop = value.size() - fromEnd;
        const std::size_t start = stop >= 2 ? stop - 2 : 0;
        return hexComponent(value.substr(start, stop - start)).value_or(fallback);
    };
    return {component(4, _fontColor.r), component(2, _fontColor.g), component(0, _fontColor.b)};
}

std::vector<std::string> RichText::stringToChar_(std::string_view text)
{
    std::vector<std::string> characters;
    while (!text.empty()) {
        // Each piece must be a non-empty prefix of what remains, since its byte length is what
        // gets cut off; an empty piece would keep the loop from ending.
        characters.push_back(getSubString(text, 1));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

void RichText::formatString_(std::vector<Run>& runs)
{
    for (auto& run : runs) run.characters = stringToChar_(run.text);
}

void RichText::createSprite_(const std::vector<Run>& runs)
{
    for (const auto& run : runs) {
        // Text takes precedence: a run with both characters and an image shows only the
        // characters. The scale applies to images alone, and a run with neither adds no node.
        if (!run.characters.empty()) {
            for (const auto& character : run.characters) {
                auto label = engine::Label::createWithSystemFont(character, run.fontName.value_or(_fontName),
                                                                 run.fontSize.value_or(_fontSize));
                label->setColor(run.fontColor.value_or(_fontColor));
                _containLayer->addChild(label);
                _spriteArray.push_back(label);
            }
        } else if (run.image) {
            auto image = engine::Sprite::createWithSpriteFrameName(*run.image);
            image->setScale(run.scale.value_or(1));
            _containLayer->addChild(image);
            _spriteArray.push_back(image);
        }
    }
}

void RichText::adjustPosition_()
{
    // Sizes are read from the finished nodes, so font, size and scale have to be set before this
    // runs.
    const auto points = getPointOfSprite_(getSizeOfSprites_());
    for (std::size_t i = 0; i < points.size(); ++i) _spriteArray[i]->setPosition(points[i]);
}

std::vector<engine::Size> RichText::getSizeOfSprites_() const
{
    std::vector<engine::Size> sizes;
    for (const auto& element : _spriteArray) sizes.push_back(element->getBoundingBox().size);
    return sizes;
}

// Places elements in two passes: x and row first, then y, since a row's height is known only once
// its last element is in. With a wrap width of 50 and three elements of 20 by 10, the pen reaches
// 20 and 40, then 60 would exceed 50, so the third opens row 1 at x 10. The centres' y values are
// -5, -5 and -15, and the laid-out size is 40 by 20.
std::vector<engine::Vec2> RichText::getPointOfSprite_(const std::vector<engine::Size>& sizes)
{
    const double wrap = _dimensions.width;
    std::vector<std::size_t> rowOf;
    std::vector<double> xs;
    std::vector<double> rowHeights{0};
    double pen = 0;
    bool rowEmpty = true;
    _maxWidth = 0;
    for (const auto& size : sizes) {
        const double w = size.width;
        // The comparison is strict, so an element that exactly fills the row still fits.
        if (wrap != 0 && pen + w > wrap) {
            // A row that is still empty is used as it is; adding another would leave a row of no
            // height.
            if (!rowEmpty) rowHeights.push_back(0);
            xs.push_back(w / 2);
            rowOf.push_back(rowHeights.size() - 1);
            rowHeights.back() = std::max(rowHeights.back(), size.height);
            if (rowEmpty) {
                // Wider than the wrap width: alone in its row; the next starts a new one.
                rowHeights.push_back(0);
                pen = 0;
            } else {
                pen = w;
                rowEmpty = false;
            }
        } else {
            xs.push_back(pen + w / 2);
            rowOf.push_back(rowHeights.size() - 1);
            rowHeights.back() = std::max(rowHeights.back(), size.height);
            pen += w;
            rowEmpty = false;
        }
        _maxWidth = std::max(_maxWidth, pen);
    }
    std::vector<double> rowTops(rowHeights.size(), 0);
    // Each top is the sum of the heights of the rows above it.
    for (std::size_t row = 1; row < rowHeights.size(); ++row) rowTops[row] = rowTops[row - 1] + rowHeights[row - 1];
    _maxHeight = std::accumulate(rowHeights.begin(), rowHeights.end(), 0.0);
    std::vector<engine::Vec2> points;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Negated because y points up while rows grow downwards.
        points.push_back({xs[i], -(rowTops[rowOf[i]] + rowHeights[rowOf[i]] / 2)});
    }
    return points;
}
