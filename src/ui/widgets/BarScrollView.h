#pragma once

#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "engine/ui/ScrollView.h"
#include "src/ui/widgets/ScrollBarRange.h"

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

// A scroll bar set beside a scroll view. Every frame it follows the view's
// content: its slider is as long as the visible share of the content and
// stands where the content is scrolled to. A tap on the track jumps the
// content, a drag of the slider scrolls it. It serves vertical and
// horizontal views; a view that scrolls both ways or neither gets a bar that
// never moves. A bar whose content fits its view is hidden.
class BarScrollView : public engine::Layer {
public:
    static std::shared_ptr<BarScrollView> create(std::string_view trackImage, std::string_view sliderImage,
                                                 const std::shared_ptr<engine::ui::ScrollView>& view);

    std::string_view typeName() const override { return "BarScrollView"; }

    void init();
    void updateSlider();
    void update(double dt);
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    std::shared_ptr<engine::Sprite> barBg;     // the track
    std::shared_ptr<engine::Sprite> barImage;  // the slider
    std::weak_ptr<engine::ui::ScrollView> targetNode;
    engine::ui::ScrollDirection direction = engine::ui::ScrollDirection::VERTICAL;
    engine::Size viewSize;
    engine::Size preContentSize;
    engine::Vec2 sliderCurPos;
    engine::Vec2 targetCurPos;
    engine::Vec2 firstTouch;
    bool sliderTouched = false;

private:
    bool isVertical() const { return direction == engine::ui::ScrollDirection::VERTICAL; }
    bool followsOneAxis() const;
    double along(engine::Vec2 point) const { return isVertical() ? point.y : point.x; }
    // Along the bar's axis, from the view's size and the content's last seen.
    ScrollBarRange range() const;
    // Content moves with the slider's move: there is room to scroll.
    bool canScroll() const;
    // Moves the content by what the update maps to a slider move of `delta`.
    void scrollBySliderMove(double delta);
};
