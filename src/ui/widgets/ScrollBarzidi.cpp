#include "src/ui/widgets/ScrollBarzidi.h"

#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/TableView.h"
#include "src/ui/screen/TouchArea.h"

#include <cmath>

namespace {

// Content sizes closer than this count as unchanged.
constexpr double kSizeTolerance = 0.00001;

bool sizeChanged(engine::Size a, engine::Size b)
{
    return std::fabs(a.width - b.width) > kSizeTolerance || std::fabs(a.height - b.height) > kSizeTolerance;
}

}  // namespace

std::shared_ptr<ScrollBarzidi> ScrollBarzidi::create(std::string_view trackImage, std::string_view sliderImage,
                                                     const std::shared_ptr<engine::ui::TableView>& table)
{
    return open<ScrollBarzidi>(trackImage, sliderImage, table);
}

ScrollBarzidi::ScrollBarzidi(std::string_view trackImage, std::string_view sliderImage,
                             const std::shared_ptr<engine::ui::TableView>& table)
    : m_pBg(engine::ui::Scale9Sprite::create(trackImage)),
      m_pSlider(engine::ui::Scale9Sprite::create(sliderImage)),
      m_pTarget(table)
{
    if (table) {
        m_viewSize = table->getViewSize();
        m_preContentSize = table->getInnerContainerSize();
    }
}

void ScrollBarzidi::init()
{
    const double trackWidth = m_pBg->getContentSize().width;
    m_pBg->setContentSize({trackWidth, m_viewSize.height});
    m_pBg->setPosition(trackWidth / 2, 0);
    m_pSlider->setPosition(trackWidth / 2, 0);
    addChild(m_pBg);
    m_pBg->setVisible(false);
    updateSlider();
    addChild(m_pSlider);

    refreshflag.start(*this, bind(&ScrollBarzidi::updatesliderfun), 0);
    TouchArea(self<ScrollBarzidi>())
        .drag(&ScrollBarzidi::touchBegan, &ScrollBarzidi::touchMoved, &ScrollBarzidi::touchEnded)
        .addTo(*this);
}

void ScrollBarzidi::updateSlider()
{
    const auto bar = range();
    m_pSlider->setContentSize({m_pSlider->getOriginalSize().width, bar.sliderLength()});
    // Shown only while the rows are taller than the view; an empty table too
    // is hidden.
    setVisible(bar.canScroll());
}

void ScrollBarzidi::updatesliderfun(double)
{
    const auto table = m_pTarget.lock();
    if (!table) return;
    const auto content = table->getInnerContainerSize();
    if (sizeChanged(content, m_preContentSize)) {
        m_preContentSize = content;
        updateSlider();
    }
    const auto bar = range();
    if (!bar.canScroll()) return;
    // The first rows at the top of the view put the slider at the top.
    const double slider = -bar.sliderAt(table->getContentOffset().y);
    // A table pulled past an end leaves the slider where it was.
    if (bar.onTrack(slider)) m_pSlider->setPositionY(slider);
}

void ScrollBarzidi::scrollForSliderMove(double sliderMove)
{
    if (const auto table = m_pTarget.lock()) {
        table->setContentOffset({0, m_targetCurPos.y - range().contentMoveFor(sliderMove)});
    }
}

bool ScrollBarzidi::touchBegan(const engine::Touch& touch)
{
    const auto table = m_pTarget.lock();
    // Hidden, the bar maps nothing: the touch is left to the views below.
    if (!table || !isVisible() || !range().canScroll()) return false;
    m_sliderCurPos = m_pSlider->getPosition();
    m_targetCurPos = table->getContentOffset();
    m_firstTouch = touch.location;
    const auto point = convertToNodeSpace(touch.location);
    if (!m_pBg->getBoundingBox().containsPoint(point)) return false;
    if (m_pSlider->getBoundingBox().containsPoint(point)) {
        m_sliderTouched = true;
    } else {
        scrollForSliderMove(range().sliderMoveForTap(point.y, m_sliderCurPos.y));
    }
    return true;
}

void ScrollBarzidi::touchMoved(const engine::Touch& touch)
{
    if (!m_sliderTouched) return;
    const double start = m_sliderCurPos.y;
    scrollForSliderMove(range().clampToTrack(start + touch.location.y - m_firstTouch.y) - start);
}

// A touch cancelled by the system ends the drag as well.
void ScrollBarzidi::touchEnded(const engine::Touch&) { m_sliderTouched = false; }
