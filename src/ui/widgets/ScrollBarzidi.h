#pragma once

#include "engine/Geometry.h"
#include "src/ui/BaseLayer.h"
#include "src/ui/screen/RepeatingTimer.h"
#include "src/ui/widgets/ScrollBarRange.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {
class Scale9Sprite;
class TableView;
}  // namespace engine::ui

// A vertical scroll bar bound to a table view that fills from the top: its
// slider is as long as the view's share of the rows and follows the table's
// scrolling every frame; dragging the slider or tapping the track beside it
// scrolls the table. The bar polls the table rather than hearing its
// events, so its owner only gives the table its final view size first and
// adds the bar. While the rows are not taller than the view the bar is
// hidden, maps nothing and takes no touch.
//
// In the bar's own coordinates the track's left edge is at x 0 and its
// middle at y 0; the slider's y is its centre, up positive.
class ScrollBarzidi : public BaseLayer {
public:
    static std::shared_ptr<ScrollBarzidi> create(std::string_view trackImage, std::string_view sliderImage,
                                                 const std::shared_ptr<engine::ui::TableView>& table);

    ScrollBarzidi(std::string_view trackImage, std::string_view sliderImage,
                  const std::shared_ptr<engine::ui::TableView>& table);

    std::string_view typeName() const override { return "ScrollBarzidi"; }
    void init() override;

    void updatesliderfun(double elapsed);
    void updateSlider();

    std::shared_ptr<engine::ui::Scale9Sprite> m_pBg;      // the track: never drawn, the touch area
    std::shared_ptr<engine::ui::Scale9Sprite> m_pSlider;  // the slider
    std::weak_ptr<engine::ui::TableView> m_pTarget;      // not owned
    engine::Size m_viewSize;                             // read once, at creation
    engine::Size m_preContentSize;                       // as last seen
    RepeatingTimer refreshflag;                          // the per-frame step
    engine::Vec2 m_sliderCurPos;                         // as the current touch began
    engine::Vec2 m_targetCurPos;
    engine::Vec2 m_firstTouch;
    bool m_sliderTouched = false;

private:
    ScrollBarRange range() const { return {m_viewSize.height, m_preContentSize.height}; }
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    // Scrolls the table from where it stood as the touch began, by what
    // the per-frame step maps to a slider move of `sliderMove`.
    void scrollForSliderMove(double sliderMove);
};
