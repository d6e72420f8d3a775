#include "src/ui/widgets/ScrollBarzidi.h"

#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/TableView.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TouchesBeneath.h"

#include <cmath>

namespace {

constexpr double kRowHeight = 30;

// A table 300 high with rows of 30 and the bar beside it: with 20 rows the
// content is 600, the slider 150 long, travelling from +75 to -75.
class ScrollBarzidiTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto& frames = engine::Director::get().spriteFrames();
        frames.addSpriteFrame("track.png", {14, 10});
        frames.addSpriteFrame("slider.png", {10, 30});
    }

    // Replaces the table and the bar of the case before.
    std::shared_ptr<ScrollBarzidi> makeBar(std::size_t rowCount)
    {
        if (table) table->removeFromParent();
        if (bar) bar->removeFromParent();
        rows = rowCount;
        table = engine::ui::TableView::create({200, 300}, {200, kRowHeight});
        table->setPosition(100, 170);
        table->setDataSource({[this](engine::ui::TableView&) { return rows; },
                              [](engine::ui::TableView&, std::size_t) { return engine::ui::TableViewCell::create(); }});
        table->reloadData();
        scene->addChild(table);
        bar = ScrollBarzidi::create("track.png", "slider.png", table);
        bar->setPosition(700, 320);
        scene->addChild(bar);
        return bar;
    }

    void scrollTo(double offset)
    {
        table->setContentOffset({0, offset});
        advance(1.0 / 60);
    }

    double offset() const { return table->getContentOffset().y; }
    double slider() const { return bar->m_pSlider->getPositionY(); }
    // A point on the track at height y, in window coordinates.
    engine::Vec2 onTrack(double y) const { return bar->convertToWorldSpace({7, y}); }

    // Counts the touches that reach what lies beneath the bar.
    int touchesBeneath(engine::Vec2 at)
    {
        const TouchesBeneath beneath(*scene, -1);
        engine::Director::get().touchDispatcher().tap(at);
        beneath.node().removeFromParent();
        return beneath.count();
    }

    std::size_t rows = 0;
    std::shared_ptr<engine::ui::TableView> table;
    std::shared_ptr<ScrollBarzidi> bar;
};

TEST_F(ScrollBarzidiTest, LaysOutAHiddenTrackAsLongAsTheView)
{
    makeBar(20);
    EXPECT_EQ(bar->m_pBg->getContentSize(), (engine::Size{14, 300}));
    EXPECT_EQ(bar->m_pBg->getPosition(), (engine::Vec2{7, 0}));
    EXPECT_FALSE(bar->m_pBg->isVisible());
    EXPECT_EQ(bar->m_pSlider->getContentSize(), (engine::Size{10, 150})) << "300 x 300 / 600; its width kept";
    EXPECT_EQ(bar->m_pSlider->getPosition(), (engine::Vec2{7, 0}));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->refreshflag.running());
}

TEST_F(ScrollBarzidiTest, SliderFollowsTheContentOffset)
{
    struct Case {
        std::size_t rows;
        double offset;
        bool shown;
        double slider;
    };
    const Case cases[] = {
        // Rows no taller than the view: hidden, the slider left where it is.
        {0, 0, false, 0},
        {5, 0, false, 0},
        {10, 0, false, 0},
        // 600 of rows: the first rows at the top put the slider at the top.
        {20, -300, true, 75},
        {20, -150, true, 0},
        {20, 0, true, -75},
        {20, -225, true, 37.5},
    };
    for (const auto& c : cases) {
        makeBar(c.rows);
        scrollTo(c.offset);
        EXPECT_EQ(bar->isVisible(), c.shown) << c.rows << " rows at " << c.offset;
        EXPECT_NEAR(slider(), c.slider, 1e-9) << c.rows << " rows at " << c.offset;
        EXPECT_TRUE(std::isfinite(bar->m_pSlider->getContentSize().height)) << c.rows;
    }
}

TEST_F(ScrollBarzidiTest, TablePulledPastAnEndLeavesTheSlider)
{
    makeBar(20);
    for (double pulled : {40.0, -340.0}) {
        scrollTo(-100);
        const double kept = slider();
        scrollTo(pulled);
        EXPECT_EQ(slider(), kept) << pulled;
    }
}

TEST_F(ScrollBarzidiTest, TapOnTheTrackBringsTheSlidersNearEdgeToIt)
{
    struct Case {
        double startOffset;
        double tap;
        double offset;
        double slider;
    };
    const Case cases[] = {
        // Slider at the top: a tap in the lower half brings its bottom edge there.
        {-300, -120, -60, -45},
        // Slider at the bottom: a tap in the upper half brings its top edge there.
        {0, 100, -200, 25},
    };
    for (const auto& c : cases) {
        makeBar(20);
        scrollTo(c.startOffset);
        engine::Director::get().touchDispatcher().tap(onTrack(c.tap));
        EXPECT_NEAR(offset(), c.offset, 1e-9) << "the table jumps at once, tap at " << c.tap;
        advance(1.0 / 60);
        EXPECT_NEAR(slider(), c.slider, 1e-9) << "the slider follows on the next frame, tap at " << c.tap;
    }
}

TEST_F(ScrollBarzidiTest, DraggingTheSliderScrollsAndStopsAtTheEnds)
{
    struct Case {
        double drag;
        double offset;
    };
    const Case cases[] = {
        {30, -210},   // up: towards the first rows
        {-30, -90},   // down: towards the last rows
        {500, -300},  // past the top: the first rows, however far the finger goes
        {-500, 0},    // past the bottom: the last rows
    };
    auto& touches = engine::Director::get().touchDispatcher();
    for (const auto& c : cases) {
        makeBar(20);
        scrollTo(-150);  // the slider in the middle
        touches.touchBegan(1, onTrack(0));
        EXPECT_TRUE(bar->m_sliderTouched);
        touches.touchMoved(1, onTrack(c.drag));
        EXPECT_NEAR(offset(), c.offset, 1e-9) << "drag by " << c.drag;
        touches.touchEnded(1, onTrack(c.drag));
        EXPECT_FALSE(bar->m_sliderTouched);
        advance(1.0 / 60);
        EXPECT_LE(std::fabs(slider()), 75) << "the slider stays on the track";
    }
}

TEST_F(ScrollBarzidiTest, TouchesOnTheTrackStopThereAndOthersGoBeneath)
{
    makeBar(20);
    scrollTo(-300);
    EXPECT_EQ(touchesBeneath(onTrack(60)), 0) << "on the slider";
    EXPECT_EQ(touchesBeneath(onTrack(-140)), 0) << "on the track beside it";
    EXPECT_EQ(touchesBeneath(onTrack(151)), 1) << "above the track";
    EXPECT_EQ(touchesBeneath(bar->convertToWorldSpace({15, 0})), 1) << "right of the track";
    EXPECT_EQ(touchesBeneath(bar->convertToWorldSpace({-1, 0})), 1) << "left of the track";

    // Hidden, the bar takes nothing and moves nothing.
    makeBar(10);
    EXPECT_EQ(touchesBeneath(onTrack(-140)), 1);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollBarzidiTest, RowsArrivingResizeTheSliderOnTheNextFrame)
{
    makeBar(0);
    EXPECT_FALSE(bar->isVisible()) << "over an empty table";
    rows = 20;
    table->reloadData();
    EXPECT_FALSE(bar->isVisible()) << "not before the next frame";
    advance(1.0 / 60);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->m_pSlider->getContentSize().height, 150);

    rows = 30;
    table->reloadData();
    advance(1.0 / 60);
    EXPECT_EQ(bar->m_pSlider->getContentSize().height, 100) << "300 x 300 / 900";
    EXPECT_NEAR(slider(), 100, 1e-9) << "the first rows at the top: the top of the track";
    scrollTo(0);
    EXPECT_NEAR(slider(), -100, 1e-9);
}

}  // namespace
