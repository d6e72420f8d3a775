/*
 * Moves one inner container behind a clipping view. Drags, jumps and timed scrolls all go through
 * moveInnerContainer, which places the container, calls the subclass hook and then raises the
 * events; a resize places it directly and raises none. Targets and limits come from minOffset,
 * which is worked out afresh from the two current sizes. At most one timed scroll is under way,
 * held in autoScroll_ and stepped by the scheduled update. setup() makes the container, so it has
 * to run before calls that read or move it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Log.h"
#include "engine/TouchListener.h"

#include <algorithm>
#include <string>

namespace engine::ui {
namespace {

// A NaN or infinite size or place would spread into every row and edge
// computed from it; it is refused where it comes in.
bool isFiniteOrLogged(bool finite, std::string_view what, double a, double b)
{
    if (!finite) {
        logLine("scroll view: " + std::string(what) + " (" + std::to_string(a) + ", " + std::to_string(b) +
                ") is not finite; refused");
    }
    return finite;
}

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create()
{
    auto view = make<ScrollView>();
    view->setup();
    return view;
}

ScrollView::ScrollView() { setClippingEnabled(true); }

void ScrollView::setup()
{
    inner_ = Layout::create();
    inner_->setContentSize(getContentSize());
    addChild(inner_);
    setTouchEnabled(true);
}

void ScrollView::setContentSize(Size size)
{
    if (!isFiniteOrLogged(size.isFinite(), "a view size", size.width, size.height)) return;
    // Measured before the view's height changes, because the gap counts from the old top edge.
    // Before setup() there is no container, and only the view takes the size.
    const double topGap = inner_ ? topGapOfInner() : 0;
    Layout::setContentSize(size);
    if (inner_) resizeInner(inner_->getContentSize(), topGap);
}

void ScrollView::setInnerContainerSize(Size size)
{
    if (!isFiniteOrLogged(size.isFinite(), "a content size", size.width, size.height)) return;
    resizeInner(size, topGapOfInner());
}

double ScrollView::topGapOfInner() const
{
    // Negative once the container's top is above the view's: a container 300 high at y -150 in a
    // view 100 high has its top at 150, so the gap is -50.
    return getContentSize().height - (inner_->getPositionY() + inner_->getContentSize().height);
}

void ScrollView::resizeInner(Size size, double topGap)
{
    const Size view = getContentSize();
    const Size fitted{std::max(size.width, view.width), std::max(size.height, view.height)};
    inner_->setContentSize(fitted);
    // Keeps the gap, then clamps. With a view of 100 and a gap of -50, growing from 300 to 400
    // gives y = 100 + 50 - 400 = -250, and the top edge is at 150 again.
    inner_->setPosition(clampToBounds({inner_->getPositionX(), view.height - topGap - fitted.height}));
}

Size ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(Vec2 position) { moveInnerContainer(position); }

Vec2 ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

bool ScrollView::scrollsVertically() const
{
    return direction_ == ScrollDirection::VERTICAL || direction_ == ScrollDirection::BOTH;
}

bool ScrollView::scrollsHorizontally() const
{
    return direction_ == ScrollDirection::HORIZONTAL || direction_ == ScrollDirection::BOTH;
}

Vec2 ScrollView::minOffset() const
{
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    // The cap at 0 keeps the low bound from passing the high one, which std::clamp requires. A
    // container of 300 in a view of 100 gives -200.
    return {std::min(0.0, view.width - inner.width), std::min(0.0, view.height - inner.height)};
}

Vec2 ScrollView::clampToBounds(Vec2 position) const
{
    const Vec2 low = minOffset();
    return {std::clamp(position.x, low.x, 0.0), std::clamp(position.y, low.y, 0.0)};
}

Vec2 ScrollView::percentTarget(std::optional<double> vertical, std::optional<double> horizontal) const
{
    const Vec2 low = minOffset();
    Vec2 target = inner_->getPosition();
    // The vertical axis runs backwards, since the top is the lowest offset: with low.y at -200, 25
    // percent gives -150, while the same numbers on the horizontal axis give -50. An axis without
    // a percentage stays where it is.
    if (vertical) target.y = low.y * (1 - std::clamp(*vertical, 0.0, 100.0) / 100);
    if (horizontal) target.x = low.x * std::clamp(*horizontal, 0.0, 100.0) / 100;
    return target;
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }

void ScrollView::jumpToPercentVertical(double percent)
{
    // A timed scroll left running would pull the container back onto its own path at the next
    // step.
    stopAutoScroll();
    moveInnerContainer(percentTarget(percent, std::nullopt));
}

void ScrollView::jumpToPercentHorizontal(double percent)
{
    stopAutoScroll();
    moveInnerContainer(percentTarget(std::nullopt, percent));
}

void ScrollView::scrollToTop(double seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
void ScrollView::scrollToBottom(double seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
void ScrollView::scrollToLeft(double seconds, bool attenuated) { scrollToPercentHorizontal(0, seconds, attenuated); }
void ScrollView::scrollToRight(double seconds, bool attenuated)
{
    scrollToPercentHorizontal(100, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(double percent, double seconds, bool attenuated)
{
    startAutoScroll(percentTarget(percent, std::nullopt), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(double percent, double seconds, bool attenuated)
{
    startAutoScroll(percentTarget(std::nullopt, percent), seconds, attenuated);
}

void ScrollView::startAutoScroll(Vec2 target, double seconds, bool attenuated)
{
    stopAutoScroll();
    // Handled at once, which also keeps a zero out of the division in stepAutoScroll.
    if (seconds <= 0) {
        moveInnerContainer(target);
        return;
    }
    autoScroll_ = AutoScroll{inner_->getPosition(), target, seconds, 0, attenuated};
    // Held weakly, so the scheduled function does not keep the view alive.
    const std::weak_ptr<ScrollView> weak = sharedAs<ScrollView>();
    scheduleUpdate([weak](double dt) {
        if (auto self = weak.lock()) self->stepAutoScroll(dt);
    });
}

void ScrollView::stopAutoScroll()
{
    // Leaves the update schedule alone unless a timed scroll is what set it.
    if (!autoScroll_) return;
    autoScroll_.reset();
    unscheduleUpdate();
}

void ScrollView::stepAutoScroll(double dt)
{
    if (!autoScroll_) return;
    auto& scroll = *autoScroll_;
    scroll.elapsed += dt;
    // Capped, so a long frame lands on the target and not beyond it.
    const double t = std::min(1.0, scroll.elapsed / scroll.seconds);
    // The attenuated curve is cubic: at half the time it has covered 1 - 0.125 = 0.875 of the way.
    const double eased = scroll.attenuated ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
    const Vec2 position = scroll.from + (scroll.to - scroll.from) * eased;
    // Stopping destroys what `scroll` refers to, so the position is worked out first. It comes
    // before the move so that a listener can start a new scroll without having it cancelled here.
    if (t >= 1) stopAutoScroll();
    moveInnerContainer(position);
}

void ScrollView::moveInnerContainer(Vec2 position)
{
    if (!isFiniteOrLogged(position.isFinite(), "a content offset", position.x, position.y)) return;
    if (position == inner_->getPosition()) return;
    inner_->setPosition(position);
    onInnerContainerMoved();
    notify(ScrollViewEventType::SCROLLING);
    const Vec2 low = minOffset();
    // Content that fits has a low bound of 0 and no edge to reach, so it raises no edge events.
    if (scrollsVertically() && low.y < 0) {
        if (position.y <= low.y) notify(ScrollViewEventType::SCROLL_TO_TOP);
        if (position.y >= 0) notify(ScrollViewEventType::SCROLL_TO_BOTTOM);
    }
    if (scrollsHorizontally() && low.x < 0) {
        if (position.x >= 0) notify(ScrollViewEventType::SCROLL_TO_LEFT);
        if (position.x <= low.x) notify(ScrollViewEventType::SCROLL_TO_RIGHT);
    }
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!Layout::onTouchBegan(touch)) return false;
    stopAutoScroll();
    dragScrolled_ = false;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    // Listeners may drop the last reference to the view; this one keeps it alive until the method
    // returns.
    const auto self = shared_from_this();
    Layout::onTouchMoved(touch);
    if (isCleanedUp()) return;
    Vec2 delta = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation);
    if (!scrollsHorizontally()) delta.x = 0;
    if (!scrollsVertically()) delta.y = 0;
    const Vec2 position = inner_->getPosition();
    Vec2 next = clampToBounds(position + delta);
    // The whole step is halved as soon as its end lies outside: from y -10 a pull of 30 ends at 5.
    // Without bouncing it stops at 0.
    if (bounce_ && next != position + delta) next = position + delta * 0.5;
    // Dragging against an edge without moving must not raise SCROLLING_BEGAN.
    if (next == position) return;
    if (!dragScrolled_) {
        dragScrolled_ = true;
        notify(ScrollViewEventType::SCROLLING_BEGAN);
    }
    moveInnerContainer(next);
}

void ScrollView::onTouchEnded(const Touch& touch)
{
    const auto self = shared_from_this();
    Layout::onTouchEnded(touch);
    if (!isCleanedUp()) releaseDrag();
}

void ScrollView::onTouchCancelled(const Touch& touch)
{
    const auto self = shared_from_this();
    Layout::onTouchCancelled(touch);
    if (!isCleanedUp()) releaseDrag();
}

void ScrollView::releaseDrag()
{
    if (dragScrolled_) {
        // Cleared before the listener runs, so a call back into the view finds the drag over.
        dragScrolled_ = false;
        notify(ScrollViewEventType::SCROLLING_ENDED);
    }
    const Vec2 position = inner_->getPosition();
    const Vec2 inside = clampToBounds(position);
    // Needed without a drag as well: a tap during the spring back stops that scroll in
    // onTouchBegan, and this starts it again.
    if (bounce_ && inside != position) startAutoScroll(inside, kBounceBackSeconds, true);
}

void ScrollView::notify(ScrollViewEventType type) { callWithSender(eventCallback_, type); }

}  // namespace engine::ui
