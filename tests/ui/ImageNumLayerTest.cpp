/*
 * Checks a layer that draws a number as a row of digit images, with an optional sign or
 * critical-hit mark before it. The fixture registers images of known widths, makeLayer builds a
 * layer in the scene, and setNum fills it with one sprite for each sign, mark or digit. The
 * helpers then read the layer's children in order, so the tests depend on child order being the
 * order from left to right. Since the row is centred in a window 1136 wide, a change of any width
 * moves all the expected centres.
 */
#include "src/ui/widgets/ImageNumLayer.h"

#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tests/support/SystemTest.h"

#include <string>
#include <vector>

namespace {

// Digits 20 wide, signs 15, the critical-hit mark 40; all 30 high.
class ImageNumLayerTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        auto& frames = engine::Director::get().spriteFrames();
        // The names made here, "n_0.png" to "n_9.png", are what the pattern "n_%d.png" in
        // makeLayer yields for each digit.
        for (char digit = '0'; digit <= '9'; ++digit) {
            frames.addSpriteFrame(std::string("n_") + digit + ".png", {20, 30});
        }
        frames.addSpriteFrame("plus.png", {15, 30});
        frames.addSpriteFrame("minus.png", {15, 30});
        frames.addSpriteFrame("zdxt_bj.png", {40, 30});
    }

    // The digit pattern and the sign images have to be set before setNum is called. With withSigns
    // false the sign paths are never given, which is a different case from showSign being false.
    std::shared_ptr<ImageNumLayer> makeLayer(bool showSign = true, bool withSigns = true, bool plistImg = true)
    {
        auto layer = ImageNumLayer::create(showSign, plistImg);
        layer->initWithImgPaths("n_%d.png");
        if (withSigns) layer->setFlagPath("plus.png", "minus.png");
        scene->addChild(layer);
        return layer;
    }

    static std::vector<std::string> images(const ImageNumLayer& layer)
    {
        std::vector<std::string> names;
        for (const auto& child : layer.getChildren()) {
            // Relies on each child being a sprite; another kind of node in the row would make the
            // cast null.
            names.push_back(std::dynamic_pointer_cast<engine::Sprite>(child)->getImageName());
        }
        return names;
    }

    static std::vector<double> centres(const ImageNumLayer& layer)
    {
        std::vector<double> xs;
        for (const auto& child : layer.getChildren()) {
            xs.push_back(child->getPositionX());
            // Checks the height along the way, so each test that reads the centres also proves the
            // row lies at y 320.
            EXPECT_EQ(child->getPositionY(), 320);
        }
        return xs;
    }
};

TEST_F(ImageNumLayerTest, DrawsTheSignAndTheDigitsCentredInTheWindow)
{
    // The rows cover how a number becomes digits: zero gets a plus, 42.9 loses its fraction and
    // shows 42, and -0.5 shows 0 but keeps its minus. For -0.5 the row is 15 + 20 = 35 wide and
    // starts at 550.5, which puts the sign's centre at 558 and the digit's at 575.5.
    struct Case {
        double number;
        std::vector<std::string> images;
        std::vector<double> centres;
    };
    // Row width 15 + 3 x 20 = 75: its left edge at (1136 - 75) / 2.
    const Case cases[] = {
        {-250, {"minus.png", "n_2.png", "n_5.png", "n_0.png"}, {538, 555.5, 575.5, 595.5}},
        {0, {"plus.png", "n_0.png"}, {558, 575.5}},
        {42.9, {"plus.png", "n_4.png", "n_2.png"}, {548, 565.5, 585.5}},
        {-0.5, {"minus.png", "n_0.png"}, {558, 575.5}},
    };
    auto layer = makeLayer();
    for (const auto& c : cases) {
        layer->setNum(c.number);
        EXPECT_EQ(images(*layer), c.images) << c.number;
        EXPECT_EQ(centres(*layer), c.centres) << c.number;
        // The field keeps the number as given, fraction included, although the digits drawn drop
        // it.
        EXPECT_EQ(layer->num, c.number);
    }
}

TEST_F(ImageNumLayerTest, NoSignWithoutBothImagesOrWhenSwitchedOff)
{
    // The first layer has the images but signs switched off, the second has signs on but no
    // images. Either way -7 is drawn as a plain 7 and the row holds no gap or empty node for the
    // sign.
    for (auto layer : {makeLayer(false, true), makeLayer(true, false)}) {
        layer->setNum(-7);
        EXPECT_EQ(images(*layer), (std::vector<std::string>{"n_7.png"}));
    }
}

TEST_F(ImageNumLayerTest, CriticalHitMarkStandsRightBeforeTheDigits)
{
    auto layer = makeLayer(true, false);
    layer->setNum(12, true);
    EXPECT_EQ(images(*layer), (std::vector<std::string>{"zdxt_bj.png", "n_1.png", "n_2.png"}));
    const auto& row = layer->getChildren();
    EXPECT_EQ(row[0]->getBoundingBox().maxX(), row[1]->getBoundingBox().minX());
    // The mark counts towards the centred width: 40 + 2 x 20 = 80, so the row starts at 528.
    EXPECT_EQ(row[0]->getBoundingBox().minX(), (1136 - 80) / 2.0);
}

TEST_F(ImageNumLayerTest, ANewNumberReplacesTheOldAndReusesTheSigns)
{
    auto layer = makeLayer();
    // A long number first, so that digits left over from it would show up among the images of the
    // short one.
    layer->setNum(-98765);
    layer->setNum(3);
    EXPECT_EQ(images(*layer), (std::vector<std::string>{"plus.png", "n_3.png"}));
    layer->setNum(-3);
    // Compares the node itself and not its image name: the minus was taken out when 3 was drawn
    // and the same sprite must come back for -3.
    EXPECT_EQ(layer->getChildren().front(), layer->negativeFlag);
    EXPECT_TRUE(layer->negativeFlag->isRunning()) << "a reused sign image is live in the scene";
}

TEST_F(ImageNumLayerTest, ThePlaceholderIsReplacedAsText)
{
    // The name holds %s and %x, which a printf-style call would try to fill in. Only %d may be
    // replaced, so the other two have to reach the frame lookup untouched.
    engine::Director::get().spriteFrames().addSpriteFrame("a%s_%x_7.png", {20, 30});
    auto layer = makeLayer(false, false);
    // Overrides the pattern makeLayer has set, before any number is drawn.
    layer->initWithImgPaths("a%s_%x_%d.png");
    layer->setNum(7);
    EXPECT_EQ(images(*layer), (std::vector<std::string>{"a%s_%x_7.png"}));
}

TEST_F(ImageNumLayerTest, DigitsFromFilesAndFadingTheWhole)
{
    auto layer = makeLayer(false, false, false);
    layer->setNum(5);
    auto digit = std::dynamic_pointer_cast<engine::Sprite>(layer->getChildren().front());
    EXPECT_FALSE(digit->isSpriteFrame());
    layer->setOpacity(128);
    // The opacity is set on the layer but read from the digit, which proves that it is passed down
    // to the children.
    EXPECT_EQ(digit->getDisplayedOpacity(), 128);
}

TEST_F(ImageNumLayerTest, ClosesWhenTheConnectionBreaks)
{
    // Holds the layer weakly, so once this statement ends the test does not keep it alive. If it
    // expires after the break, the layer has left the scene and nothing else owns it.
    std::weak_ptr<ImageNumLayer> layer = makeLayer();
    host->breakConnection();
    EXPECT_TRUE(layer.expired());
}

TEST_F(ImageNumLayerTest, DemonstrationSceneShowsTenDigitsOnRed)
{
    auto demo = ImageNumLayer::scene();
    // Fatal, as the two children are reached by index below: the backdrop first, so it lies
    // beneath the number.
    ASSERT_EQ(demo->getChildrenCount(), 2u);
    auto backdrop = std::dynamic_pointer_cast<engine::LayerColor>(demo->getChildren()[0]);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getContentSize(), (engine::Size{960, 640}));
    EXPECT_EQ(backdrop->getColor(), (engine::Color3B{255, 0, 0}));
    auto number = std::dynamic_pointer_cast<ImageNumLayer>(demo->getChildren()[1]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getChildrenCount(), 10u);
    EXPECT_EQ(images(*number).front(), "PvP/jjc_ph_1.png");
    demo->removeAllChildren();
}

}  // namespace
