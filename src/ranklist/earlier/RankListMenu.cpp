/*
 * Builds the column of kind buttons and reports taps on them. init makes a touch rectangle and a
 * two-look button for each number; a tap goes to switchTo, which moves the pressed look, stores
 * the number and then calls the listeners.
 */
#include "src/ranklist/earlier/RankListMenu.h"

#include "engine/Sprite.h"
#include "src/ui/screen/TouchArea.h"
#include "src/ui/widgets/TwoLookButton.h"

#include <string>

namespace ranklist::earlier {
namespace {

constexpr RankListMenuLook kEarlierLook{
    {{{"btn-thb03.png", "btn-thb01.png"},
      {"btn-jqdr03.png", "btn-jqdr01.png"},
      {"btn-bydr03.png", "btn-bydr01.png"},
      {"btn-zxsc03.png", "btn-zxsc01.png"},
      {"btn-mrph03.png", "btn-mrph01.png"}}},
    "btn-bydr01.png",
    {0, 0},
};
static_assert(kEarlierLook.frames.size() == RankListMenu::kButtons);
constexpr double kLeft = 40;
constexpr double kTop = 440;
constexpr double kGap = 5;

}  // namespace

const RankListMenuLook& RankListMenu::earlierLook() { return kEarlierLook; }

std::shared_ptr<RankListMenu> RankListMenu::create(engine::Vec2 origin, const RankListMenuLook& look)
{
    return open<RankListMenu>(origin, look);
}

std::shared_ptr<TwoLookButton> RankListMenu::createItem(std::string_view normalFrame, std::string_view pressedFrame)
{
    return TwoLookButton::fromFrames(normalFrame, pressedFrame);
}

void RankListMenu::init()
{
    // One size serves all the rectangles, whatever the single pictures measure; a missing frame
    // gives 0 by 0.
    const auto size = engine::Sprite::imageSize(look_.sizeFrame).value_or(engine::Size{});
    for (int i = 1; i <= kButtons; ++i) {
        // With a height of 70 the step is 75, so the lower edges stand 440, 365, 290, 215 and 140
        // above m_pos.
        const engine::Vec2 corner{m_pos.x + kLeft, m_pos.y + kTop - (i - 1) * (size.height + kGap)};
        m_vctBtnRect.push_back({corner, size});
        const auto& frames = look_.frames[static_cast<std::size_t>(i - 1)];
        auto button = createItem(frames.normal, frames.pressed);
        button->setName("kindBtn" + std::to_string(i));
        // The offset shifts the picture alone; the touch rectangle stays at `corner`.
        button->setPosition(corner + look_.buttonOffset);
        button->onpress(i == m_curSel);
        addChild(button);
        m_vctLayers.push_back(std::move(button));
    }
    const auto menu = self<RankListMenu>();
    TouchArea(menu).overRects(menu, m_vctBtnRect).chosen(&RankListMenu::switchTo).addTo(*this);
}

void RankListMenu::registerCallbackFunc(Listener listener)
{
    // Null is dropped here because notifyCallbackFunc dereferences each listener unchecked.
    if (listener) m_listeners.push_back(std::move(listener));
}

void RankListMenu::notifyCallbackFunc(int number)
{
    // A copy: a listener may register another, or close the screen.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners) (*listener)(number);
}

void RankListMenu::switchTo(int number)
{
    if (number < 1 || number > kButtons) return;
    for (int i = 1; i <= kButtons; ++i) m_vctLayers[static_cast<std::size_t>(i - 1)]->onpress(i == number);
    // Set before the listeners run, as they may read it. A tap on the button already pressed
    // notifies them again.
    m_curSel = number;
    notifyCallbackFunc(number);
}

}  // namespace ranklist::earlier
