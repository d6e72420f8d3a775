/*
 * Checks where sprites and labels get their size from and what is logged when the source is
 * missing. A sprite takes its size from a registered frame or from an image file in the test data
 * folder; a label computes it from its text, font size and dimensions. The log sink keeps every
 * line, so the tests can tell a single report from a repeated one.
 */
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class SpriteLabelTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Director::get().fileUtils().addSearchPath(LOBBY_TEST_DATA_DIR);
    }

    // Counts matching lines, not matches: the comparison adds 0 or 1 for a line even if the text
    // occurs in it twice.
    int loggedContaining(const std::string& part) const
    {
        int count = 0;
        for (const auto& line : logged) count += line.find(part) != std::string::npos;
        return count;
    }

    std::vector<std::string> logged;
    // Must come after the list it fills, so that it is torn down before it.
    ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(SpriteLabelTest, MissingImageIsLoggedOnceAndGivesAnEmptySprite)
{
    auto first = Sprite::create("nowhere/missing.png");
    auto second = Sprite::createWithSpriteFrameName("nowhere/missing.png");
    scene->addChild(first);

    EXPECT_EQ(first->getContentSize(), (Size{0, 0}));
    EXPECT_FALSE(first->hasImage());
    // The name is kept although nothing was found, so the display still tells which image was
    // wanted.
    EXPECT_EQ(first->display().image, "nowhere/missing.png");
    EXPECT_EQ(second->getContentSize(), (Size{0, 0}));
    // One asked for a file and the other for a frame, yet the shared name is reported once for
    // both.
    EXPECT_EQ(loggedContaining("nowhere/missing.png"), 1);
}

TEST_F(SpriteLabelTest, SizeComesFromTheFrameOrThePngHeader)
{
    Director::get().spriteFrames().addSpriteFrame("icon.png", {64, 32});
    auto sprite = Sprite::createWithSpriteFrameName("icon.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{64, 32}));
    EXPECT_TRUE(sprite->isSpriteFrame());

    // Switching to a file replaces the frame's size as well as its name, and the sprite no longer
    // counts as a frame.
    sprite->setTexture("ui/box.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 30}));
    EXPECT_EQ(sprite->getImageName(), "ui/box.png");
    EXPECT_FALSE(sprite->isSpriteFrame());

    EXPECT_EQ(Sprite::create()->getContentSize(), (Size{0, 0}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(SpriteLabelTest, LabelSizeFollowsTextFontSizeAndDimensions)
{
    auto label = Label::createWithTTF("ab中", "fonts/fangzheng.ttf", 20);
    // ASCII characters are half the font size wide and the Chinese one is full width: 10 + 10 + 20
    // = 40.
    EXPECT_EQ(label->getContentSize(), (Size{40, 20}));
    EXPECT_EQ(label->display().text, "ab中");
    EXPECT_EQ(label->display().fontSize, 20);

    label->setString("abcdefgh");
    label->setDimensions(40, 0);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"abcd", "efgh"}));
    // Eight letters of 10 need 80, so they wrap at 40; a height of 0 leaves the height to the two
    // lines of 20.
    EXPECT_EQ(label->getContentSize(), (Size{40, 40}));

    label->setFontSize(10);
    // At size 10 a letter is 5 wide, so all eight fit into 40 and the label goes back to one line.
    EXPECT_EQ(label->getContentSize(), (Size{40, 10}));
}

TEST_F(SpriteLabelTest, BitmapFontSizeComesFromItsOwnFileElseTheDefaultLoggedOnce)
{
    auto sized = Label::createWithBMFont("ui/digits.fnt", "12");
    EXPECT_EQ(sized->getFontSize(), 30);
    EXPECT_EQ(sized->getContentSize(), (Size{30, 30}));

    auto unsized = Label::createWithBMFont("fonts/unknown.fnt", "1");
    // The label itself is thrown away; creating it is enough to provoke a second report if there
    // were one.
    Label::createWithBMFont("fonts/unknown.fnt", "2");
    EXPECT_EQ(unsized->getFontSize(), TextMetrics::kDefaultFontSize);
    EXPECT_EQ(loggedContaining("fonts/unknown.font.json"), 1);
}

}  // namespace
