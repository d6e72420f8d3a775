#pragma once

#include "engine/Geometry.h"
#include "src/ui/BaseLayer.h"

#include <functional>
#include <memory>
#include <vector>

class TwoLookButton;

// The backpack's column of four category tabs (all items, props, materials,
// others, numbered as the screen's pages). Choosing a tab highlights it and
// tells every registered callback its number. It claims and swallows a
// touch that begins on a tab; the tab under the finger when it lifts is
// chosen.
class BackpackMenu : public BaseLayer {
public:
    using Callback = std::function<void(int tab)>;

    // The menu's area: the size it gives the frame "bg-03.png".
    static constexpr engine::Size kAreaSize{242, 459};
    static constexpr double kTabGap = 10;

    // `pos`: the lower-left corner in the parent. The sheet of the tab
    // frames must be loaded.
    static std::shared_ptr<BackpackMenu> create(engine::Vec2 pos);
    explicit BackpackMenu(engine::Vec2 pos);

    std::string_view typeName() const override { return "BackpackMenu"; }
    void init() override;

    void registerCallbackFunc(Callback callback);
    void notifyCallbackFunc(int tab);
    // Highlights the tab, shows the others normal, tells the callbacks and
    // only then makes it the selection.
    void switchTab(int tab);
    std::shared_ptr<TwoLookButton> createItem(std::string_view baseName);

    engine::Vec2 m_pos;
    engine::Rect m_rect;  // in the parent's coordinates
    std::vector<std::shared_ptr<TwoLookButton>> m_vctLayers;
    std::vector<engine::Rect> m_vctBtnRect;  // in the menu's own coordinates
    std::vector<Callback> m_listeners;
    int m_curSel = 1;

private:
    // The tab whose rectangle holds the world point, from 1; 0 for none.
    int tabAt(engine::Vec2 worldPoint) const;
    void listenToTouches();
};
