/*
 * Checks how a nine-slice sprite divides its preferred size into pieces, using a registered 60 by
 * 30 frame so that no image file is needed. The pieces come row by row from the origin corner: 0
 * and 8 are opposite corners, 4 is the middle. The last test covers a missing image and loading
 * from a layout.
 */
#include "engine/ui/Scale9Sprite.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UiLoader.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Rect;
using engine::ui::Scale9Sprite;

class Scale9SpriteTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Director::get().spriteFrames().addSpriteFrame("frame.png", {60, 30});
    }
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileTheMiddleStretches)
{
    auto sprite = Scale9Sprite::createWithSpriteFrameName("frame.png");
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{60, 30})) << "the image's size until one is set";
    // The insets are the stretching middle, given as origin and size. In a 60 by 30 image they
    // leave caps of 10 left and right and 5 at the other two edges.
    sprite->setCapInsets({{10, 5}, {40, 20}});
    sprite->setPreferredSize({688, 35});
    const auto pieces = sprite->slices();
    EXPECT_EQ(pieces[0], (Rect{{0, 0}, {10, 5}}));
    // The caps keep their 10 and 5, so the middle gets 688 - 20 = 668 by 35 - 10 = 25.
    EXPECT_EQ(pieces[1], (Rect{{10, 0}, {668, 5}}));
    EXPECT_EQ(pieces[4], (Rect{{10, 5}, {668, 25}}));
    EXPECT_EQ(pieces[8], (Rect{{678, 30}, {10, 5}}));
}

TEST_F(Scale9SpriteTest, WithoutInsetsTheMiddleThirdStretchesAndSmallSizesShrinkTheCaps)
{
    auto sprite = Scale9Sprite::createWithSpriteFrameName("frame.png");
    sprite->setPreferredSize({120, 30});
    // Thirds of the image make caps of 20 by 10, leaving 120 - 40 = 80 by 30 - 20 = 10.
    EXPECT_EQ(sprite->slices()[4], (Rect{{20, 10}, {80, 10}}));
    sprite->setPreferredSize({20, 10});
    const auto pieces = sprite->slices();
    // Two caps of 20 by 10 need 40 by 20 but only 20 by 10 is there, so they are halved and
    // nothing is left for the middle.
    EXPECT_EQ(pieces[0], (Rect{{0, 0}, {10, 5}}));
    EXPECT_EQ(pieces[4].size, (engine::Size{0, 0}));
    EXPECT_EQ(pieces[8], (Rect{{10, 5}, {10, 5}}));
}

TEST_F(Scale9SpriteTest, MissingImageGivesAnEmptySpriteAndLayoutsSetInsets)
{
    auto missing = Scale9Sprite::createWithSpriteFrameName("nowhere.png");
    EXPECT_FALSE(missing->hasImage());
    EXPECT_EQ(missing->getContentSize(), (engine::Size{0, 0}));

    auto root = engine::UiLoader::createNodeFromString(
        R"({"type": "Scale9Sprite", "image": "frame.png", "frame": true, "capInsets": [10, 5, 40, 20],
            "size": [200, 40]})",
        "test");
    ASSERT_NE(root, nullptr);
    auto sprite = std::dynamic_pointer_cast<Scale9Sprite>(root);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getCapInsets(), (Rect{{10, 5}, {40, 20}}));
    EXPECT_EQ(sprite->getPreferredSize(), (engine::Size{200, 40}));
    // Insets need four numbers; with two the whole node is refused rather than built with
    // defaults.
    EXPECT_EQ(engine::UiLoader::createNodeFromString(R"({"type": "Scale9Sprite", "capInsets": [1, 2]})", "test"),
              nullptr);
}

}  // namespace
