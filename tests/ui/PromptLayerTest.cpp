/*
 * Checks a toast that shows a line of text for a while, calls its callbacks and closes itself.
 * Each toast sits on a node of its own, so a test can close the parent and see what happens to the
 * toast. Time is moved on by hand, and weak pointers tell when a toast or its screen has really
 * been destroyed. A toast that is closed from outside before its time must call nothing. One test
 * leaves time aside and measures the frame drawn around the text.
 */
#include "src/ui/dialogs/PromptLayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "src/entries.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TouchesBeneath.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class PromptLayerTest : public ScreenTest {
protected:
    // A toast on a screen of its own, so that its parent can close.
    std::shared_ptr<PromptLayer> showToast(const std::string& text, std::optional<double> seconds)
    {
        // Replaces the previous screen in the field without taking it out of the scene, so a test
        // that shows several toasts removes the old screen first.
        screen = engine::Node::create();
        scene->addChild(screen);
        auto toast = PromptLayer::create(text, seconds);
        screen->addChild(toast);
        return toast;
    }

    std::shared_ptr<engine::Node> screen;
};

TEST_F(PromptLayerTest, ToastStaysItsTimeThenCallsItsCallbacksInOrderAndCloses)
{
    struct Case {
        // Without a value the toast stays for 2 seconds, as the expected time in the first row
        // shows.
        std::optional<double> seconds;
        double shown;
    };
    for (const auto& c : {Case{std::nullopt, 2.0}, Case{0.5, 0.5}}) {
        std::vector<int> calls;
        auto toast = showToast("已点赞", c.seconds);
        toast->registerCallback([&] { calls.push_back(1); });
        // An empty callback between two real ones must be passed over without stopping the second
        // from running.
        toast->registerCallback(nullptr);
        toast->registerCallback([&] { calls.push_back(2); });
        std::weak_ptr<PromptLayer> weak = toast;
        // Gives up the test's own reference; otherwise the weak pointer could not expire when the
        // scene lets the toast go.
        toast.reset();

        // Looks 0.05 seconds before the end and, after the next advance, 0.05 seconds past it,
        // which pins the duration down to a tenth of a second.
        advance(c.shown - 0.05);
        EXPECT_FALSE(weak.expired()) << c.shown;
        EXPECT_TRUE(calls.empty());
        advance(0.1);
        EXPECT_TRUE(weak.expired()) << c.shown;
        EXPECT_EQ(calls, (std::vector<int>{1, 2}));
        advance(3);
        EXPECT_EQ(calls.size(), 2u) << "called once";
        screen->removeFromParent();
    }
}

TEST_F(PromptLayerTest, CallbackMayCloseTheToastsScreen)
{
    auto toast = showToast("x", 0.5);
    std::weak_ptr<engine::Node> weakScreen = screen;
    // Drops the scene's reference and the fixture's, so the toast's parent can be destroyed while
    // the toast is still calling its callbacks.
    toast->registerCallback([this] { screen->removeFromParent(); screen.reset(); });
    toast.reset();
    advance(0.6);
    EXPECT_TRUE(weakScreen.expired());
}

TEST_F(PromptLayerTest, ToastClosingWithItsScreenOrTheConnectionCallsNothing)
{
    int calls = 0;
    auto toast = showToast("x", 0.5);
    toast->registerCallback([&] { ++calls; });
    // Removing the screen stops the toast's clock; the advance that follows is longer than its 0.5
    // seconds and must have no effect.
    screen->removeFromParent();
    advance(1);

    auto second = showToast("y", 0.5);
    second->registerCallback([&] { ++calls; });
    funcConnectBroken();
    EXPECT_EQ(second->getParent(), nullptr);
    advance(1);
    EXPECT_EQ(calls, 0);
    screen->removeFromParent();
}

TEST_F(PromptLayerTest, FrameCoversTheTextWithWholeTilesAndClosesRightAfterThem)
{
    const auto cap = *engine::Sprite::imageSize("fdkb.png");
    const auto tile = *engine::Sprite::imageSize("fdkd.png");
    ASSERT_NE(tile.width, 28) << "a tile as wide as the font would hide a wrong width";

    // An empty text, a short one in wide characters and a long Latin one give different label
    // widths, and so different numbers of tiles.
    for (const std::string text : {"", "这是一条提示信息", "abcdefghijklmnopqrstuvwxyz"}) {
        auto toast = showToast(text, std::nullopt);
        std::shared_ptr<engine::Label> label;
        std::vector<std::shared_ptr<engine::Sprite>> tiles;
        std::vector<std::shared_ptr<engine::Sprite>> caps;
        for (const auto& child : toast->getChildren()) {
            if (auto l = std::dynamic_pointer_cast<engine::Label>(child)) label = l;
            if (auto s = std::dynamic_pointer_cast<engine::Sprite>(child)) {
                (s->getImageName() == "fdkd.png" ? tiles : caps).push_back(s);
            }
        }
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getString(), text + " ");
        EXPECT_EQ(label->getFontSize(), 28);
        const double labelWidth = label->getContentSize().width;
        ASSERT_EQ(caps.size(), 2u);

        // Together with the next check this means the label's width divided by the tile's, rounded
        // up. With tiles 30 wide, a label of 100 would need four: 120 covers it and 90 does not.
        EXPECT_GE(tile.width * static_cast<double>(tiles.size()), labelWidth) << "the tiles cover the text: " << text;
        EXPECT_LT(tile.width * static_cast<double>(tiles.size() - 1), labelWidth) << "no tile more than needed";
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(tiles[i]->getBoundingBox().minX(), cap.width + tile.width * static_cast<double>(i));
        }
        const double tilesEnd = cap.width + tile.width * static_cast<double>(tiles.size());
        // Uses the bounding box because the right cap is the left one's image turned by 180
        // degrees, so its position alone does not tell where its edges are.
        const auto rightCap = caps[1]->getBoundingBox();
        EXPECT_EQ(caps[1]->getRotation(), 180);
        EXPECT_NEAR(rightCap.minX(), tilesEnd, 1e-9);
        EXPECT_NEAR(rightCap.minY(), 0, 1e-9);
        // The full width is both caps plus the tiles and not the label's width, so the toast grows
        // in steps of one tile.
        EXPECT_EQ(toast->getContentSize(), (engine::Size{tilesEnd + cap.width, tile.height}));
        EXPECT_EQ(label->getBoundingBox().minX(), cap.width);
        // The label has to be drawn above the tiles, or they would hide the text.
        EXPECT_GT(label->getLocalZOrder(), tiles.empty() ? 0 : tiles[0]->getLocalZOrder());
        EXPECT_EQ(toast->getPosition(), (engine::Vec2{568, 320}));
        EXPECT_EQ(toast->getAnchorPoint(), (engine::Vec2{0.5, 0.5}));
        EXPECT_TRUE(toast->isCascadeOpacityEnabled());
        screen->removeFromParent();
    }
}

TEST_F(PromptLayerTest, ToastBlocksTouchesBeneathWhileShown)
{
    const TouchesBeneath beneath(*scene);
    // The returned pointer is dropped at once; the scene keeps the toast alive through its screen.
    showToast("x", 0.5);
    engine::Director::get().touchDispatcher().tap({10, 10});
    EXPECT_EQ(beneath.count(), 0);
    advance(0.6);
    // Once the toast has closed the same tap arrives below, so the block ends with the toast.
    engine::Director::get().touchDispatcher().tap({10, 10});
    EXPECT_EQ(beneath.count(), 1);
    screen->removeFromParent();
}

}  // namespace
