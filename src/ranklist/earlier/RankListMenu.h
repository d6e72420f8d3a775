#pragma once

#include "engine/Geometry.h"
#include "src/ui/BaseLayer.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TwoLookButton;

namespace ranklist::earlier {

// What the menu's buttons show and where they stand on their rectangles.
struct RankListMenuLook {
    struct Frames {
        std::string_view normal;
        std::string_view pressed;
    };
    std::array<Frames, 5> frames;  // button 1 first
    std::string_view sizeFrame;    // the rectangles take this frame's size
    engine::Vec2 buttonOffset;     // of a button from its rectangle's lower-left corner
};

// The column of five kind buttons at the left of the earlier leaderboard
// screen, button 1 at the top. A tap presses a button and tells every
// listener its number; the menu knows nothing of the lists.
class RankListMenu : public BaseLayer {
public:
    using Listener = std::shared_ptr<std::function<void(int)>>;
    static constexpr int kButtons = 5;

    // The earlier screen's look: its kind pictures, each button on its rectangle.
    static const RankListMenuLook& earlierLook();

    static std::shared_ptr<RankListMenu> create(engine::Vec2 origin, const RankListMenuLook& look = earlierLook());
    RankListMenu(engine::Vec2 origin, const RankListMenuLook& look) : m_pos(origin), look_(look) {}

    std::string_view typeName() const override { return "RankListMenu"; }
    void init() override;

    // Listeners are called in order of registration; one registered twice is
    // called twice.
    void registerCallbackFunc(Listener listener);
    void notifyCallbackFunc(int number);
    // Presses button `number` (1 to 5), releases the others and tells the
    // listeners. (`switch` itself is a keyword.)
    void switchTo(int number);

    static std::shared_ptr<TwoLookButton> createItem(std::string_view normalFrame, std::string_view pressedFrame);

    std::vector<Listener> m_listeners;
    std::vector<std::shared_ptr<TwoLookButton>> m_vctLayers;
    std::vector<engine::Rect> m_vctBtnRect;
    int m_curSel = 1;
    engine::Vec2 m_pos;

private:
    RankListMenuLook look_;
};

}  // namespace ranklist::earlier
