#pragma once

#include "engine/Geometry.h"
#include "src/ui/BaseLayer.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TwoLookButton;

namespace ranklist::earlier {

// The column of five kind buttons at the left of the earlier leaderboard
// screen, button 1 at the top. A tap presses a button and tells every
// listener its number; the menu knows nothing of the lists.
class RankListMenu : public BaseLayer {
public:
    using Listener = std::shared_ptr<std::function<void(int)>>;
    static constexpr int kButtons = 5;

    static std::shared_ptr<RankListMenu> create(engine::Vec2 origin);
    explicit RankListMenu(engine::Vec2 origin) : m_pos(origin) {}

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
};

}  // namespace ranklist::earlier
