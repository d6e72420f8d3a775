/*
 * Moves a scroll view by touches, jumps and timed scrolls, then checks the container's offset and
 * the events the listener heard. The y axis points up, so for a 400 high container in a 100 high
 * view the offset runs from 100 - 400 = -300, with the top in view, to 0, with the bottom in view.
 * Drags go through the touch dispatcher and so depend on the view being in the scene. Events pile
 * up over a test, which clears them where it needs a fresh list.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Director.h"
#include "engine/UiLoader.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace {

using engine::Vec2;
using engine::ui::ScrollViewEventType;

// A 200 by 100 view at (100, 100) over a 200 by 400 container.
class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        view = engine::ui::ScrollView::create();
        view->setPosition(100, 100);
        view->setContentSize({200, 100});
        view->setInnerContainerSize({200, 400});
        view->addEventListener([this](const std::shared_ptr<engine::Node>&, ScrollViewEventType type) {
            events.push_back(type);
        });
        scene->addChild(view);
    }

    // Plays a whole one-finger gesture with the same touch id throughout. The move comes in two
    // halves, so the container has to add up moves, and the finger lifts where the last move
    // ended.
    void drag(Vec2 from, Vec2 by)
    {
        auto& touches = engine::Director::get().touchDispatcher();
        touches.touchBegan(1, from);
        touches.touchMoved(1, from + by * 0.5);
        touches.touchMoved(1, from + by);
        touches.touchEnded(1, from + by);
    }

    double offsetY() const { return view->getInnerContainerPosition().y; }

    std::shared_ptr<engine::ui::ScrollView> view;
    std::vector<ScrollViewEventType> events;
};

TEST_F(ScrollViewTest, StartsWithTheContainersTopInView)
{
    EXPECT_EQ(view->getInnerContainerSize(), (engine::Size{200, 400}));
    EXPECT_DOUBLE_EQ(offsetY(), -300);
    view->setInnerContainerSize({50, 50});  // never smaller than the view
    // Both sides are raised to the view's size, which leaves no room to scroll and puts the offset
    // at 0.
    EXPECT_EQ(view->getInnerContainerSize(), (engine::Size{200, 100}));
    EXPECT_DOUBLE_EQ(offsetY(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, KeepsTheTopInViewWhenTheViewIsSizedLater)
{
    auto later = engine::ui::ScrollView::create();
    // The container is sized while the view has no size of its own yet; sizing the view afterwards
    // must still give 200 - 500 = -300.
    later->setInnerContainerSize({100, 500});
    later->setContentSize({100, 200});
    EXPECT_DOUBLE_EQ(later->getInnerContainerPosition().y, -300);
}

TEST_F(ScrollViewTest, ADragMovesTheContainerWithinItsBounds)
{
    drag({200, 150}, {0, 120});
    // -300 + 120 = -180.
    EXPECT_DOUBLE_EQ(offsetY(), -180);
    EXPECT_EQ(events.front(), ScrollViewEventType::SCROLLING_BEGAN);
    EXPECT_EQ(events.back(), ScrollViewEventType::SCROLLING_ENDED);
    drag({200, 150}, {0, 500});
    // -180 + 500 would be 320, so the move is cut off at the bottom end.
    EXPECT_DOUBLE_EQ(offsetY(), 0);
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollViewEventType::SCROLL_TO_BOTTOM), events.end());
    events.clear();
    drag({200, 150}, {40, 30});  // the other axis stays
    EXPECT_DOUBLE_EQ(view->getInnerContainerPosition().x, 0);
    EXPECT_TRUE(events.empty());  // pulled further than the bottom end: nothing moved
}

TEST_F(ScrollViewTest, ADragThatBeginsOutsideTheViewScrollsNothing)
{
    // The whole path keeps x at 50, left of the view's edge at 100.
    drag({50, 50}, {0, 80});
    EXPECT_DOUBLE_EQ(offsetY(), -300);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, AHorizontalViewMovesSideways)
{
    view->setDirection(engine::ui::ScrollDirection::HORIZONTAL);
    // The offset now runs along x, from 200 - 500 = -300 at the right end to 0 at the left.
    view->setInnerContainerSize({500, 100});
    drag({250, 150}, {-120, 60});
    // The 60 upwards is ignored because only the scroll direction counts.
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{-120, 0}));
    view->jumpToRight();
    EXPECT_DOUBLE_EQ(view->getInnerContainerPosition().x, -300);
    EXPECT_EQ(events.back(), ScrollViewEventType::SCROLL_TO_RIGHT);
    view->jumpToPercentHorizontal(50);
    EXPECT_DOUBLE_EQ(view->getInnerContainerPosition().x, -150);
}

TEST_F(ScrollViewTest, WithBouncingADragOvershootsAndSpringsBack)
{
    view->setBounceEnabled(true);
    drag({200, 150}, {0, -80});
    // The container already stands at its top end, so any further pull down is overshoot. How far
    // it gives way is left open here.
    EXPECT_LT(offsetY(), -300);
    EXPECT_TRUE(view->isAutoScrolling());
    // The small extra time lets the spring-back finish even if the steps don't land exactly on its
    // end.
    advance(engine::ui::ScrollView::kBounceBackSeconds + 0.05);
    EXPECT_DOUBLE_EQ(offsetY(), -300);
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollViewTest, JumpsAndScrollsToPlacesInTheContent)
{
    view->jumpToBottom();
    EXPECT_DOUBLE_EQ(offsetY(), 0);
    view->jumpToPercentVertical(50);
    EXPECT_DOUBLE_EQ(offsetY(), -150);
    view->scrollToTop(1, false);
    advance(0.5);
    // Without slowing down, half the time covers half the way: from -150 towards -300 that is
    // -225. The tolerance absorbs rounding from many small steps.
    EXPECT_NEAR(offsetY(), -225, 1e-6);
    advance(0.6);
    EXPECT_DOUBLE_EQ(offsetY(), -300);
    EXPECT_EQ(events.back(), ScrollViewEventType::SCROLL_TO_TOP);
    view->scrollToBottom(1, true);
    advance(0.5);
    // An even scroll from -300 to 0 would stand at -150 now.
    EXPECT_GT(offsetY(), -150);  // slowing down: past the middle at half time
}

TEST_F(ScrollViewTest, ContentOutsideTheViewTakesNoTouch)
{
    auto button = engine::ui::Button::create();
    button->setContentSize({40, 40});
    // With the offset at -300 this lands at 20 - 300 = -280 in the view, well under its lower edge
    // at 0.
    button->setPosition(100, 20);  // in the container, below the view
    view->getInnerContainer()->addChild(button);
    int clicks = 0;
    button->addClickEventListener([&clicks](const std::shared_ptr<engine::Node>&) { ++clicks; });
    const auto box = button->getWorldBoundingBox();
    engine::Director::get().touchDispatcher().tap({box.midX(), box.midY()});
    EXPECT_EQ(clicks, 0);
    view->jumpToBottom();
    // The box has to be read again, since the jump moved the button up by 300.
    const auto shown = button->getWorldBoundingBox();
    engine::Director::get().touchDispatcher().tap({shown.midX(), shown.midY()});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, LoadsFromALayoutFile)
{
    auto node = engine::UiLoader::createNodeFromString(
        R"({"type": "ScrollView", "name": "list", "size": [100, 50], "innerSize": [300, 50],
            "direction": "horizontal", "bounce": true})",
        "test");
    auto loaded = std::dynamic_pointer_cast<engine::ui::ScrollView>(node);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getDirection(), engine::ui::ScrollDirection::HORIZONTAL);
    EXPECT_EQ(loaded->getInnerContainerSize(), (engine::Size{300, 50}));
    EXPECT_TRUE(loaded->isBounceEnabled());
    // An unknown direction makes the loader return null instead of falling back to a default.
    EXPECT_EQ(engine::UiLoader::createNodeFromString(R"({"type": "ScrollView", "direction": "up"})", "test"), nullptr);
}

}  // namespace
