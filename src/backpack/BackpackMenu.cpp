/*
 * Lays four two-look tabs out in a column and turns a touch into a tab number for the registered
 * callbacks. init fills the tabs and their rectangles in the same order, so one index serves both
 * vectors and the tab number is that index plus 1. A touch goes through tabAt to switchTab, which
 * repaints every tab before notifyCallbackFunc runs.
 */
#include "src/backpack/BackpackMenu.h"

#include "engine/Sprite.h"
#include "src/ui/screen/TouchArea.h"
#include "src/ui/widgets/TwoLookButton.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Tab bases in tab order: all items, props, materials, others.
constexpr std::array<std::string_view, 4> kTabBases{"pack_buttonall0", "pack_button020", "pack_button010",
                                                    "pack_buttonother0"};
// The frame whose size lays every tab out.
constexpr const char* kTabSizeFrame = "pack_buttonall00.png";
constexpr double kTabInset = 15;

}  // namespace

std::shared_ptr<BackpackMenu> BackpackMenu::create(engine::Vec2 pos)
{
    return open<BackpackMenu>(pos);
}

BackpackMenu::BackpackMenu(engine::Vec2 pos) : m_pos(pos) {}

void BackpackMenu::init()
{
    setIgnoreAnchorPointForPosition(true);
    setContentSize(kAreaSize);
    setPosition(m_pos);
    m_rect = {m_pos, kAreaSize};

    // Without the frame the size is 0 by 0: the tabs then stand only the gap apart and their
    // rectangles have no extent.
    const engine::Size tabSize = engine::Sprite::imageSize(kTabSizeFrame).value_or(engine::Size{});
    const double x = (kAreaSize.width - tabSize.width) / 2 + kTabInset;
    // Places run from the top down: with tabs 100 high, y is 359, 249, 139 and 29.
    double y = kAreaSize.height - tabSize.height;
    for (const auto base : kTabBases) {
        auto tab = createItem(base);
        tab->setPosition(x, y);
        addChild(tab);
        m_vctLayers.push_back(tab);
        m_vctBtnRect.push_back({{x, y}, tabSize});
        y -= tabSize.height + kTabGap;
    }
    // Matches the initial m_curSel of 1; no callback is told of it.
    m_vctLayers.front()->onpress(true);
    listenToTouches();
}

std::shared_ptr<TwoLookButton> BackpackMenu::createItem(std::string_view baseName)
{
    const std::string base(baseName);
    return TwoLookButton::fromFrames(base + "0.png", base + "1.png");
}

void BackpackMenu::registerCallbackFunc(Callback callback) { m_listeners.push_back(std::move(callback)); }

void BackpackMenu::notifyCallbackFunc(int tab)
{
    const auto listeners = m_listeners;  // a callback may register another
    for (const auto& callback : listeners) {
        if (callback) callback(tab);
    }
}

void BackpackMenu::switchTab(int tab)
{
    for (std::size_t i = 0; i < m_vctLayers.size(); ++i) {
        m_vctLayers[i]->onpress(static_cast<int>(i) + 1 == tab);
    }
    // While the callbacks run, m_curSel still names the tab chosen before.
    notifyCallbackFunc(tab);
    m_curSel = tab;
}

int BackpackMenu::tabAt(engine::Vec2 worldPoint) const
{
    const engine::Vec2 local = convertToNodeSpace(worldPoint);
    for (std::size_t i = 0; i < m_vctBtnRect.size(); ++i) {
        if (m_vctBtnRect[i].containsPoint(local)) return static_cast<int>(i) + 1;
    }
    // The gaps between tabs give 0, so a touch beginning there is not claimed and one lifting
    // there chooses nothing.
    return 0;
}

void BackpackMenu::listenToTouches()
{
    TouchArea(self<BackpackMenu>())
        .began([](BackpackMenu& menu, const engine::Touch& touch) { return menu.tabAt(touch.location) != 0; })
        .ended([](BackpackMenu& menu, const engine::Touch& touch) {
            if (const int tab = menu.tabAt(touch.location)) menu.switchTab(tab);
        })
        .swallowing()
        .addTo(*this);
}
