#pragma once

#include "engine/ui/Layout.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine::ui {

enum class ScrollDirection { NONE, VERTICAL, HORIZONTAL, BOTH };

enum class ScrollViewEventType {
    SCROLL_TO_TOP,
    SCROLL_TO_BOTTOM,
    SCROLL_TO_LEFT,
    SCROLL_TO_RIGHT,
    SCROLLING,
    SCROLLING_BEGAN,
    SCROLLING_ENDED,
};

// A clipping window over a larger inner container that the finger drags.
// The container is placed by its lower-left corner in the view; its offset
// runs from (view - container) to 0 on each axis, so a vertical view starts
// with the container's top edge at the view's top. Content goes into
// getInnerContainer(); children added to the view itself stay fixed.
//
// Every move of the container, by finger, jump or scroll, tells the event
// listener SCROLLING (and SCROLL_TO_* when it reaches an edge); a drag that
// moved the container is framed by SCROLLING_BEGAN and SCROLLING_ENDED. The
// view does not swallow touches by default, so widgets inside it still see
// the touches that scroll it. A view size, container size or offset that
// is not finite is refused with a log line.
class ScrollView : public Layout {
public:
    using EventCallback = std::function<void(const std::shared_ptr<Node>& sender, ScrollViewEventType type)>;

    // Seconds a released drag takes to come back inside the bounds when
    // bouncing is on.
    static constexpr double kBounceBackSeconds = 0.2;

    static std::shared_ptr<ScrollView> create();

    ScrollView();
    std::string_view typeName() const override { return "ScrollView"; }

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }

    // The view's size; the container is never smaller than it.
    void setContentSize(Size size) override;

    const std::shared_ptr<Layout>& getInnerContainer() const { return inner_; }
    // At least the view's size on each side. The container's top edge keeps
    // its place in the view, as far as the new bounds allow.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    // Placed as given, without clamping; tells the listener like a scroll.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;

    // With bouncing, a drag may pull the container past its bounds (at half
    // the finger's pace) and it springs back when released.
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 is the top (or left) end, 100 the bottom (or right) end.
    void jumpToPercentVertical(double percent);
    void jumpToPercentHorizontal(double percent);

    // The same, over `seconds`; `attenuated` slows down towards the end. A
    // new scroll or a drag replaces the one under way.
    void scrollToTop(double seconds, bool attenuated);
    void scrollToBottom(double seconds, bool attenuated);
    void scrollToLeft(double seconds, bool attenuated);
    void scrollToRight(double seconds, bool attenuated);
    void scrollToPercentVertical(double percent, double seconds, bool attenuated);
    void scrollToPercentHorizontal(double percent, double seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScroll_.has_value(); }

    // One listener; a new one replaces the old.
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

protected:
    // Makes the inner container; create() calls it on a new view.
    void setup();
    // Every move of the container, before the listener hears of it.
    virtual void onInnerContainerMoved() {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct AutoScroll {
        Vec2 from;
        Vec2 to;
        double seconds = 0;
        double elapsed = 0;
        bool attenuated = false;
    };

    // From the container's top edge down to the view's top edge.
    double topGapOfInner() const;
    void resizeInner(Size size, double topGap);
    bool scrollsVertically() const;
    bool scrollsHorizontally() const;
    // The lowest offset on each axis: view minus container.
    Vec2 minOffset() const;
    Vec2 clampToBounds(Vec2 position) const;
    Vec2 percentTarget(std::optional<double> vertical, std::optional<double> horizontal) const;
    // Moves the container and tells the listener; nothing when it stays.
    void moveInnerContainer(Vec2 position);
    void startAutoScroll(Vec2 target, double seconds, bool attenuated);
    void stopAutoScroll();
    void stepAutoScroll(double dt);
    void releaseDrag();
    void notify(ScrollViewEventType type);

    ScrollDirection direction_ = ScrollDirection::VERTICAL;
    std::shared_ptr<Layout> inner_;
    bool bounce_ = false;
    bool dragScrolled_ = false;
    std::optional<AutoScroll> autoScroll_;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
