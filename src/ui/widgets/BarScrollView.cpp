/*
 * Ties a track and a slider image to a scroll view in both directions. update() reads the view's
 * content size and position and sets the slider's length and place from them; touches go the other
 * way and move only the content, so the slider catches up on the next update(). Positions are
 * reduced to one axis by along(), and the vertical direction is negated where slider and content
 * positions are converted. onTouchBegan() records the starting points that onTouchMoved() and
 * scrollBySliderMove() measure from, so it has to come first.
 */
#include "src/ui/widgets/BarScrollView.h"

#include "engine/Sprite.h"
#include "src/ui/screen/TouchArea.h"

#include <cmath>

namespace {

// Content sizes closer than this count as unchanged.
constexpr double kSizeTolerance = 0.00001;

}  // namespace

std::shared_ptr<BarScrollView> BarScrollView::create(std::string_view trackImage, std::string_view sliderImage,
                                                     const std::shared_ptr<engine::ui::ScrollView>& view)
{
    auto bar = std::make_shared<BarScrollView>();
    bar->barBg = engine::Sprite::create(trackImage);
    bar->barImage = engine::Sprite::create(sliderImage);
    bar->targetNode = view;
    // A null view leaves the default direction and sizes; update() then returns early and touches
    // are turned down. The view's own size is read only here, while the content's is read again in
    // update().
    if (view) {
        bar->direction = view->getDirection();
        bar->viewSize = view->getContentSize();
        bar->preContentSize = view->getInnerContainerSize();
    }
    bar->init();
    return bar;
}

bool BarScrollView::followsOneAxis() const
{
    return direction == engine::ui::ScrollDirection::VERTICAL || direction == engine::ui::ScrollDirection::HORIZONTAL;
}

ScrollBarRange BarScrollView::range() const
{
    return isVertical() ? ScrollBarRange{viewSize.height, preContentSize.height}
                        : ScrollBarRange{viewSize.width, preContentSize.width};
}

bool BarScrollView::canScroll() const { return followsOneAxis() && range().canScroll(); }

void BarScrollView::init()
{
    addChild(barBg);
    addChild(barImage);
    if (followsOneAxis()) {
        const auto track = barBg->getContentSize();
        // Both images get 0 along the axis, so slider positions count from there to either side. A
        // vertical track 20 wide puts both at (10, 0).
        if (isVertical()) {
            barBg->setContentSize({track.width, viewSize.height});
            barBg->setPosition(track.width / 2, 0);
            barImage->setPosition(track.width / 2, 0);
        } else {
            barBg->setContentSize({viewSize.width, track.height});
            barBg->setPosition(0, -track.height / 2);
            barImage->setPosition(0, -track.height / 2);
        }
        updateSlider();
    }
    // A weak pointer, so the scheduled callback does not itself keep the bar alive.
    std::weak_ptr<BarScrollView> weak = sharedAs<BarScrollView>();
    scheduleUpdate([weak](double dt) {
        if (auto bar = weak.lock()) bar->update(dt);
    });
    TouchArea(sharedAs<BarScrollView>())
        .drag(&BarScrollView::onTouchBegan, &BarScrollView::onTouchMoved, &BarScrollView::onTouchEnded)
        .addTo(*this);
}

void BarScrollView::updateSlider()
{
    if (!followsOneAxis()) return;
    const auto slider = barImage->getContentSize();
    const auto bar = range();
    const double length = bar.sliderLength();
    barImage->setContentSize(isVertical() ? engine::Size{slider.width, length} : engine::Size{length, slider.height});
    // Shown only while the content is longer than the view.
    setVisible(bar.content > bar.view);
}

void BarScrollView::update(double)
{
    const auto view = targetNode.lock();
    if (!view || !followsOneAxis()) return;
    // The size is handled before the canScroll() check, so that content which has shrunk to fit
    // still hides the bar.
    const auto content = view->getInnerContainerSize();
    if (std::fabs(content.width - preContentSize.width) > kSizeTolerance ||
        std::fabs(content.height - preContentSize.height) > kSizeTolerance) {
        preContentSize = content;
        updateSlider();
    }
    if (!canScroll()) return;
    const double towardsEnd = range().sliderAt(along(view->getInnerContainerPosition()));
    const double centre = isVertical() ? -towardsEnd : towardsEnd;
    // Content pulled past an end leaves the slider where it was.
    if (!range().onTrack(centre)) return;
    auto position = barImage->getPosition();
    (isVertical() ? position.y : position.x) = centre;
    barImage->setPosition(position);
}

void BarScrollView::scrollBySliderMove(double delta)
{
    const auto view = targetNode.lock();
    if (!view) return;
    const double moved = range().contentMoveFor(delta);
    const double origin = along(targetCurPos);
    // Starts from targetCurPos, the content's place at touch down, so `delta` is the whole move
    // since then and not a step. With an origin of -300 and `moved` at 50, a vertical view goes to
    // y -350 and a horizontal one to x -250.
    view->setInnerContainerPosition(isVertical() ? engine::Vec2{0, origin - moved} : engine::Vec2{origin + moved, 0});
}

bool BarScrollView::onTouchBegan(const engine::Touch& touch)
{
    if (!isVisibleInTree() || !canScroll() || targetNode.expired()) return false;
    const auto point = convertToNodeSpace(touch.location);
    sliderCurPos = barImage->getPosition();
    targetCurPos = targetNode.lock()->getInnerContainerPosition();
    firstTouch = point;
    if (!barBg->getBoundingBox().containsPoint(point)) return false;
    if (barImage->getBoundingBox().containsPoint(point)) {
        // Only a touch on the slider starts a drag. After a tap elsewhere on the track the flag
        // stays false and later moves are ignored.
        sliderTouched = true;
        return true;
    }
    // A tap on the track brings the slider's near edge to the tap.
    scrollBySliderMove(range().sliderMoveForTap(along(point), along(sliderCurPos)));
    return true;
}

void BarScrollView::onTouchMoved(const engine::Touch& touch)
{
    if (!sliderTouched) return;
    const double start = along(sliderCurPos);
    // A slider at 20 with the finger going from 25 to 40 aims for 35, a delta of 15 unless
    // clampToTrack() limits it.
    const double centre = range().clampToTrack(start + along(convertToNodeSpace(touch.location)) - along(firstTouch));
    scrollBySliderMove(centre - start);
}

void BarScrollView::onTouchEnded(const engine::Touch&) { sliderTouched = false; }
