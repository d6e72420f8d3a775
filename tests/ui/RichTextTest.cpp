/*
 * Builds labels from bracketed markup and checks the elements that come out, where they are placed
 * and when they are rebuilt. The tests read the label's element array directly: one helper reduces
 * each element to its text, font, size and colour, another lists the element centres. Layout
 * numbers rest on the test glyphs being half as wide as the font size and as high as it. The log
 * sink tells markup that is merely odd, which logs nothing, from markup that is rejected, which
 * logs one line.
 */
#include "src/ui/widgets/RichText.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

// What one element of a rich text shows.
struct Shown {
    std::string text;  // a label's character, or an image's frame
    std::string font;
    double size = 0;
    engine::Color3B colour;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    // The casts print the channels as numbers even if the channel type is a character type.
    return out << "{" << s.text << " " << s.font << " " << s.size << " " << int(s.colour.r) << "," << int(s.colour.g)
               << "," << int(s.colour.b) << "}";
}

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};
const std::string kFont = "res/fonts/fangzheng_yuanjian.ttf";

// The default arguments match what a label uses when its parameters give no font size or colour,
// as in make().
Shown plain(std::string text, double size = 26, engine::Color3B colour = kWhite)
{
    return {std::move(text), kFont, size, colour};
}

class RichTextTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The frame sizes feed the layout sums below: this one becomes 80 by 40 at scale 2, and
        // the 150 wide one exceeds the wrap width of 100.
        engine::Director::get().spriteFrames().addSpriteFrame("coin.png", {40, 20});
        engine::Director::get().spriteFrames().addSpriteFrame("wide.png", {150, 10});
    }

    static std::vector<Shown> shown(const RichText& label)
    {
        std::vector<Shown> all;
        for (const auto& element : label._spriteArray) {
            if (auto text = std::dynamic_pointer_cast<engine::Label>(element)) {
                all.push_back({text->getString(), text->getFontName(), text->getFontSize(), text->getColor()});
            } else {
                // An element that is not a label is taken to be a sprite. Font, size and colour
                // get fixed fillers, which the expected image entries have to repeat.
                all.push_back({std::dynamic_pointer_cast<engine::Sprite>(element)->getImageName(), "", 0, {}});
            }
        }
        return all;
    }

    static std::vector<engine::Vec2> positions(const RichText& label)
    {
        std::vector<engine::Vec2> at;
        for (const auto& element : label._spriteArray) at.push_back(element->getPosition());
        return at;
    }

    static std::shared_ptr<RichText> make(std::string text, double wrap = 0)
    {
        // A wrap width of 0 means no wrapping, so all the text stays in one row.
        return RichText::create({std::nullopt, std::nullopt, engine::Size{wrap, 0}, std::move(text)});
    }

    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(RichTextTest, ParsesRunsWithTheirFontsColoursAndImages)
{
    struct Case {
        std::string text;
        std::vector<Shown> elements;
    };
    // A bracket without key=value is plain text, one element per character. A closing tag names
    // the first attribute of its opening tag. An image shows only when the tag encloses no text.
    // Of a repeated attribute the last one counts, even when it is unreadable: fontSize=30
    // followed by 1.2.3 gives the default 26, not 30. A stray byte that is not valid UTF-8 becomes
    // an element of its own.
    const Case cases[] = {
        {"ab", {plain("a"), plain("b")}},
        {"a[/x]]", {plain("a"), plain("["), plain("/"), plain("x"), plain("]"), plain("]")}},
        {"[fontColor=ff0000]r[/fontColor][fontColor=00ff00]g[/fontColor][fontColor=0000ff]b[/fontColor]",
         {plain("r", 26, kRed), plain("g", 26, {0, 255, 0}), plain("b", 26, {0, 0, 255})}},
        {"[fontColor=ff0000 fontSize=30]Go[/fontColor][scale=2 image=coin.png][/scale]",
         {plain("G", 30, kRed), plain("o", 30, kRed), {"coin.png", "", 0, {}}}},
        {"[fontName=x.ttf fontSize=12 image=coin.png]a[/fontName]", {{"a", "x.ttf", 12, kWhite}}},
        {"[fontSize=30]a[b]c[/fontSize]",
         {plain("a", 30), plain("[", 30), plain("b", 30), plain("]", 30), plain("c", 30)}},
        {"[fontSize=30 fontSize=40]a[/fontSize]", {plain("a", 40)}},
        {"[fontSize=30 fontSize=1.2.3]a[/fontSize]", {plain("a")}},
        {"[fontSize=]a[/fontSize]", {plain("a")}},
        {"[nothing=1][/nothing]", {}},
        {"鱼\x80z", {plain("鱼"), plain("\x80"), plain("z")}},
        {"", {}},
        {"Hi [fontColor=ff0000]x[/fontColor]!", {plain("H"), plain("i"), plain(" "), plain("x", 26, kRed), plain("!")}},
        {"[b]c", {plain("["), plain("b"), plain("]"), plain("c")}},
    };
    for (const auto& c : cases) {
        auto label = make(c.text);
        EXPECT_EQ(shown(*label), c.elements) << c.text;
    }
    // None of these inputs, however odd, counts as a parse failure.
    EXPECT_TRUE(logged.empty());
}

TEST_F(RichTextTest, ColoursReadFromTheEndWithDefaultsForWhatIsMissing)
{
    struct Case {
        std::string value;
        engine::Color3B colour;
    };
    // Digits are taken in pairs from the end: blue, then green, then red, so a prefix such as # or
    // 0x is never reached. "ff00" gives blue 0 and green 255 and leaves red at its default of 10;
    // a lone "f" gives blue 15. An unreadable pair such as "zz" also falls back to that channel's
    // default.
    const Case cases[] = {
        {"#00ff00", {0, 255, 0}}, {"0x0000ff", {0, 0, 255}}, {"ff00", {10, 255, 0}},
        {"zz00ff", {10, 0, 255}}, {"f", {10, 20, 15}},       {"", {10, 20, 30}},
    };
    for (const auto& c : cases) {
        auto label = RichText::create(
            {std::nullopt, engine::Color3B{10, 20, 30}, std::nullopt, "[fontColor=" + c.value + "]a[/fontColor]"});
        // Stops the test here if the array is empty, because the next line indexes it.
        ASSERT_EQ(label->_spriteArray.size(), 1u) << c.value;
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(label->_spriteArray[0])->getColor(), c.colour) << c.value;
    }
}

TEST_F(RichTextTest, DefaultsComeFromTheParameters)
{
    auto label = RichText::create({20, kRed, engine::Size{200, 100}, "a"});
    EXPECT_EQ(shown(*label), (std::vector<Shown>{plain("a", 20, kRed)}));
    // The content size is the box that was passed in, not the measured size of the text, which
    // getLabelSize() reports.
    EXPECT_EQ(label->getContentSize(), (engine::Size{200, 100}));
    EXPECT_EQ(label->getAnchorPoint(), (engine::Vec2{0.5, 0.5}));
    EXPECT_FALSE(label->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(label->_containLayer->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(RichText::create()->getLabelSize(), (engine::Size{0, 0}));
}

TEST_F(RichTextTest, WrapsIntoRowsThatGrowDownwards)
{
    // Characters of size 60 are 30 wide and 60 high.
    const std::string ten = "[fontSize=60]aaaaaaaaaa[/fontSize]";
    auto label = make(ten, 100);
    EXPECT_EQ(label->getLabelSize(), (engine::Size{90, 240})) << "rows of 3, 3, 3 and 1";
    // Positions are element centres, with y falling from 0 at the top. Three glyphs take 90 of the
    // 100 and a fourth would need 120, so element 3 opens row two at y -90 and element 9 sits
    // alone in row four at -(3 x 60 + 30) = -210.
    const auto at = positions(*label);
    EXPECT_EQ(at[0], (engine::Vec2{15, -30}));
    EXPECT_EQ(at[2], (engine::Vec2{75, -30}));
    EXPECT_EQ(at[3], (engine::Vec2{15, -90}));
    EXPECT_EQ(at[9], (engine::Vec2{15, -210}));

    auto unwrapped = make(ten);
    EXPECT_EQ(unwrapped->getLabelSize(), (engine::Size{300, 60})) << "no wrapping: one row";
    EXPECT_EQ(positions(*unwrapped)[9], (engine::Vec2{285, -30}));

    unwrapped->setDimensions({100, 0});
    EXPECT_EQ(unwrapped->getLabelSize(), (engine::Size{90, 240})) << "a new wrap width lays it out again";
    EXPECT_EQ(unwrapped->getContentSize(), (engine::Size{0, 0})) << "the box keeps its size";
}

TEST_F(RichTextTest, ElementsWiderThanTheWrapWidth)
{
    // Alone at the start of a row it adds nothing to the width; moved to a
    // new row it leaves the pen at its own width.
    auto first = make("[image=wide.png][/image][fontSize=60]ab[/fontSize]", 100);
    // The image row is 10 high, so the letters below are centred at -(10 + 30) = -40. The label is
    // 60 wide, from the letters alone, and 10 + 60 = 70 high.
    EXPECT_EQ(positions(*first), (std::vector<engine::Vec2>{{75, -5}, {15, -40}, {45, -40}}));
    EXPECT_EQ(first->getLabelSize(), (engine::Size{60, 70}));

    auto later = make("[fontSize=60]a[/fontSize][image=wide.png][/image][fontSize=60]b[/fontSize]", 100);
    // The image drops below the 60 high first row, to -65. The pen then stands at 150, past the
    // wrap width, so the last letter opens a third row at -(60 + 10 + 30) = -100.
    EXPECT_EQ(positions(*later), (std::vector<engine::Vec2>{{15, -30}, {75, -65}, {15, -100}}));
    EXPECT_EQ(later->getLabelSize(), (engine::Size{150, 130}));
}

TEST_F(RichTextTest, ElementsOfARowShareItsMiddleLine)
{
    auto label = make("[fontSize=20]a[/fontSize][scale=2 image=coin.png][/scale]");
    // The letter is 10 by 20 and the scaled image 80 by 40. The row takes the larger height, so
    // both centres lie at -20; the image's x is 10 + 40 = 50.
    EXPECT_EQ(positions(*label), (std::vector<engine::Vec2>{{5, -20}, {50, -20}}));
    EXPECT_EQ(label->getLabelSize(), (engine::Size{90, 40})) << "the image counts scaled";
}

TEST_F(RichTextTest, MarkupThatDoesNotParseLeavesTheLabelEmptyWithThePreviousTextsSize)
{
    // In order: a tag that is never closed, a tag nested in another, two spaces between
    // attributes, and an attribute without a value.
    const std::string broken[] = {
        "[fontSize=30]a",
        "[fontSize=30]a[fontColor=ff0000]b[/fontColor][/fontSize]",
        "[fontSize=30  fontColor=ff0000]a[/fontSize]",
        "[fontSize=30 bold]a[/fontSize]",
    };
    for (const auto& text : broken) {
        auto label = make("[fontSize=60]ok[/fontSize]");
        const engine::Size previous = label->getLabelSize();
        ASSERT_GT(previous.width, 0) << text;
        logged.clear();
        label->setLabelString(text);
        EXPECT_TRUE(label->_spriteArray.empty()) << text;
        EXPECT_EQ(label->_containLayer->getChildrenCount(), 0u) << text;
        EXPECT_EQ(label->getLabelSize(), previous) << text;
        EXPECT_EQ(logged.size(), 1u) << text;
        // The text is remembered even though it failed, so setting it again neither parses nor
        // logs a second time.
        label->setLabelString(text);
        EXPECT_EQ(logged.size(), 1u) << "the failed text is the current one: " << text;
    }
}

TEST_F(RichTextTest, TheSameTextIsBuiltOnce)
{
    auto label = make("ab");
    // A copy of the shared pointers, so the comparison below is by identity: new labels with equal
    // content would fail it. The copy also keeps the old labels alive, so a new one cannot reuse
    // an old address.
    const auto first = label->_spriteArray;
    label->setLabelString("ab");
    EXPECT_EQ(label->_spriteArray, first);
    label->setLabelString("abc");
    EXPECT_EQ(label->_spriteArray.size(), 3u);
    EXPECT_EQ(label->_containLayer->getChildrenCount(), 3u) << "the old labels are gone";
}

}  // namespace
