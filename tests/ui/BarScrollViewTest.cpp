#include "src/ui/widgets/BarScrollView.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchesBeneath.h"

#include <cmath>

namespace {

using engine::ui::ScrollDirection;

// A 400 long view over 800 of content: the slider is 200 long and travels
// 200; the content scrolls 400. The bar stands at (100, 320).
class BarScrollViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto& frames = engine::Director::get().spriteFrames();
        // A vertical bar keeps the frame widths 20 and 16, a horizontal one the heights 10 and 30;
        // just the length is stretched, so these numbers come back in the layout test.
        frames.addSpriteFrame("track.png", {20, 10});
        frames.addSpriteFrame("slider.png", {16, 30});
    }

    // Replaces the view and the bar of the case before.
    std::shared_ptr<BarScrollView> makeBar(ScrollDirection direction, double content = 800)
    {
        // Both pointers are null on a test's first call. In loops over cases the old pair must go,
        // or two bars would stand at the same place and compete for touches.
        if (view) view->removeFromParent();
        if (bar_) bar_->removeFromParent();
        view = engine::ui::ScrollView::create();
        // Direction and sizes are set before the bar is created, since the layout test reads the
        // track and slider with no frame in between.
        view->setDirection(direction);
        view->setContentSize({400, 400});
        view->setInnerContainerSize({content, content});
        view->setPosition(600, 100);
        scene->addChild(view);
        bar_ = BarScrollView::create("track.png", "slider.png", view);
        bar_->setPosition(100, 320);
        scene->addChild(bar_);
        return bar_;
    }

    // Places the content on the scrolling axis, with 0 on the other, then runs one frame: the bar
    // follows in its frame update, and sliderAt() would otherwise read the old place.
    void scrollTo(double offset)
    {
        view->setInnerContainerPosition(view->getDirection() == ScrollDirection::VERTICAL ? engine::Vec2{0, offset}
                                                                                          : engine::Vec2{offset, 0});
        advance(1.0 / 60);
    }

    double offset() const
    {
        const auto at = view->getInnerContainerPosition();
        return view->getDirection() == ScrollDirection::VERTICAL ? at.y : at.x;
    }

    static double sliderAt(const BarScrollView& bar)
    {
        const auto at = bar.barImage->getPosition();
        return bar.direction == ScrollDirection::VERTICAL ? at.y : at.x;
    }

    // A touch at a point along the bar's axis, in the bar's own space.
    static engine::Vec2 onBar(const BarScrollView& bar, double along)
    {
        const bool vertical = bar.direction == ScrollDirection::VERTICAL;
        // The fixed coordinate is the middle of the track's thickness: x 10 on the 20 wide track,
        // y -5 on the 10 high one.
        const auto local = vertical ? engine::Vec2{10, along} : engine::Vec2{along, -5};
        return bar.convertToWorldSpace(local);
    }

    std::shared_ptr<engine::ui::ScrollView> view;
    std::shared_ptr<BarScrollView> bar_;
};

TEST_F(BarScrollViewTest, LaysOutTheTrackAndSizesTheSlider)
{
    auto vertical = makeBar(ScrollDirection::VERTICAL);
    EXPECT_EQ(vertical->barBg->getContentSize(), (engine::Size{20, 400}));
    EXPECT_EQ(vertical->barBg->getPosition(), (engine::Vec2{10, 0}));
    // View length squared over content length: 400 x 400 / 800 = 200.
    EXPECT_EQ(vertical->barImage->getContentSize(), (engine::Size{16, 200}));
    EXPECT_TRUE(vertical->isVisible());

    auto horizontal = makeBar(ScrollDirection::HORIZONTAL);
    EXPECT_EQ(horizontal->barBg->getContentSize(), (engine::Size{400, 10}));
    EXPECT_EQ(horizontal->barBg->getPosition(), (engine::Vec2{0, -5}));
    EXPECT_EQ(horizontal->barImage->getContentSize(), (engine::Size{200, 30}));
    EXPECT_EQ(horizontal->barImage->getPositionY(), -5);
}

TEST_F(BarScrollViewTest, SliderFollowsTheContentOffset)
{
    struct Case {
        ScrollDirection direction;
        double offset;
        double slider;
    };
    // -400 shows the top (vertical) or the right end (horizontal).
    const Case cases[] = {
        {ScrollDirection::VERTICAL, -400, 100},    {ScrollDirection::VERTICAL, 0, -100},
        {ScrollDirection::VERTICAL, -200, 0},      {ScrollDirection::VERTICAL, -100, -50},
        {ScrollDirection::HORIZONTAL, -400, -100}, {ScrollDirection::HORIZONTAL, 0, 100},
        {ScrollDirection::HORIZONTAL, -200, 0},
    };
    // Two points of content move the slider by one. Vertically it stands at -100 - offset / 2, so
    // -100 gives -50; horizontally the sign turns round, 100 + offset / 2, so -400 gives -100.
    for (const auto& c : cases) {
        auto bar = makeBar(c.direction);
        scrollTo(c.offset);
        EXPECT_NEAR(sliderAt(*bar), c.slider, 1e-9) << static_cast<int>(c.direction) << " at " << c.offset;
    }
}

TEST_F(BarScrollViewTest, ContentPulledPastAnEndLeavesTheSlider)
{
    auto bar = makeBar(ScrollDirection::VERTICAL);
    // At -10 the slider stands at -95, just short of its end. Offsets 40 and -450 lie outside the
    // range, and a slider clamped to its ends would show -100 and 100 instead of staying put.
    scrollTo(-10);
    const double kept = sliderAt(*bar);
    scrollTo(40);
    EXPECT_EQ(sliderAt(*bar), kept);
    scrollTo(-450);
    EXPECT_EQ(sliderAt(*bar), kept);
}

TEST_F(BarScrollViewTest, HiddenUntilTheContentOutgrowsTheView)
{
    for (double content : {300.0, 400.0}) {
        auto bar = makeBar(ScrollDirection::VERTICAL, content);
        EXPECT_FALSE(bar->isVisible()) << content;
        scrollTo(0);
        EXPECT_TRUE(std::isfinite(sliderAt(*bar))) << "no division by zero";

        // Hidden, it takes no touch: the touch goes to what lies beneath.
        const TouchesBeneath beneath(*scene, -1);
        engine::Director::get().touchDispatcher().tap(onBar(*bar, 150));
        EXPECT_EQ(beneath.count(), 1);
        EXPECT_EQ(offset(), 0);
        beneath.node().removeFromParent();

        view->setInnerContainerSize({1000, 1000});
        advance(1.0 / 60);
        EXPECT_TRUE(bar->isVisible()) << "shown on the next frame";
        EXPECT_EQ(bar->barImage->getContentSize().height, 160) << "400 x 400 / 1000";
    }
}

TEST_F(BarScrollViewTest, TapOnTheTrackBringsTheSlidersNearEdgeToIt)
{
    struct Case {
        ScrollDirection direction;
        double startOffset;
        double tap;
        double offset;
        double slider;
    };
    // First row traced: the slider covers -200 to 0 and the tap at 150 lies above it, so its
    // centre goes to 150 - 100 = 50 and the offset to -2 x (50 + 100) = -300.
    const Case cases[] = {
        // Vertical, slider at the bottom (-100): a tap at 150 puts its top edge there.
        {ScrollDirection::VERTICAL, 0, 150, -300, 50},
        // Vertical, slider at the top (+100): a tap at -150 puts its bottom edge there.
        {ScrollDirection::VERTICAL, -400, -150, -100, -50},
        // Horizontal, slider at the left (-100): a tap at 150 puts its right edge there.
        {ScrollDirection::HORIZONTAL, -400, 150, -100, 50},
    };
    for (const auto& c : cases) {
        auto bar = makeBar(c.direction);
        scrollTo(c.startOffset);
        engine::Director::get().touchDispatcher().tap(onBar(*bar, c.tap));
        EXPECT_NEAR(offset(), c.offset, 1e-9) << "the content jumps at once";
        advance(1.0 / 60);
        EXPECT_NEAR(sliderAt(*bar), c.slider, 1e-9) << "the slider follows on the next frame";
    }
}

TEST_F(BarScrollViewTest, DraggingTheSliderScrollsAndStopsAtTheEnds)
{
    struct Case {
        ScrollDirection direction;
        double drag;
        double offset;
    };
    // The content moves twice as far as the finger: 50 up from the middle turns -200 into -300.
    // Drags of 500 would overshoot and must stop at -400 or 0.
    const Case cases[] = {
        {ScrollDirection::VERTICAL, 50, -300}, {ScrollDirection::VERTICAL, 500, -400},
        {ScrollDirection::VERTICAL, -500, 0},  {ScrollDirection::HORIZONTAL, -50, -300},
        {ScrollDirection::HORIZONTAL, 500, 0}, {ScrollDirection::HORIZONTAL, -500, -400},
    };
    for (const auto& c : cases) {
        auto bar = makeBar(c.direction);
        scrollTo(-200);  // the slider in the middle
        auto& touches = engine::Director::get().touchDispatcher();
        touches.touchBegan(1, onBar(*bar, 0));
        EXPECT_TRUE(bar->sliderTouched);
        touches.touchMoved(1, onBar(*bar, c.drag));
        EXPECT_NEAR(offset(), c.offset, 1e-9) << static_cast<int>(c.direction) << " by " << c.drag;
        touches.touchEnded(1, onBar(*bar, c.drag));
        EXPECT_FALSE(bar->sliderTouched);
        const auto other = view->getInnerContainerPosition();
        EXPECT_EQ(c.direction == ScrollDirection::VERTICAL ? other.x : other.y, 0);
    }
}

TEST_F(BarScrollViewTest, TouchesOffTheTrackAreNotClaimed)
{
    auto bar = makeBar(ScrollDirection::VERTICAL);
    scrollTo(-200);
    // The track reaches 200 from the middle and is 20 wide, so (10, 250) lies past its end and
    // (40, 0) beside it.
    engine::Director::get().touchDispatcher().tap(bar->convertToWorldSpace({10, 250}));
    engine::Director::get().touchDispatcher().tap(bar->convertToWorldSpace({40, 0}));
    EXPECT_EQ(offset(), -200);
}

TEST_F(BarScrollViewTest, BothWaysOrNeitherGivesABarThatNeverMoves)
{
    // Neither value picks one axis, so track and slider keep their frame sizes and the slider
    // stays at the origin, though the bar is visible.
    for (auto direction : {ScrollDirection::BOTH, ScrollDirection::NONE}) {
        auto bar = makeBar(direction);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->barBg->getContentSize(), (engine::Size{20, 10}));
        EXPECT_EQ(bar->barImage->getContentSize(), (engine::Size{16, 30}));
        view->setInnerContainerPosition({-300, -300});
        advance(0.1);
        EXPECT_EQ(bar->barImage->getPosition(), (engine::Vec2{0, 0}));
        engine::Director::get().touchDispatcher().tap(bar->convertToWorldSpace({0, 0}));
        EXPECT_EQ(view->getInnerContainerPosition(), (engine::Vec2{-300, -300}));
    }
}

}  // namespace
