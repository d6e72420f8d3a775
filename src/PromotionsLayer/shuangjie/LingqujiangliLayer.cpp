/*
 * Lists won items in a scrolling table, one row each, and runs a callback when the list is closed.
 * init measures the row picture and wires both buttons to close; showwupinjiemian then stores the
 * items and builds a table that asks itemCount and createOneitem for its rows. The list has to be
 * filled after init, because row sizes come from m_btnSize.
 */
#include "src/PromotionsLayer/shuangjie/LingqujiangliLayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "src/data/ItemTable.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/screen/TableSource.h"

#include <string>

namespace {

constexpr std::string_view kFont = "微软雅黑";
// The labels' distance from the row's ends.
constexpr double kLabelInset = 20;

// The item's name as the item table gives it; an item the table lacks shows
// its id.
std::string itemName(std::int64_t id)
{
    if (const auto row = backpack::findRow(id)) return std::string(row->Name);
    return std::to_string(id);
}

}  // namespace

std::shared_ptr<LingqujiangliLayer> LingqujiangliLayer::create(std::function<void()> closed)
{
    return open<LingqujiangliLayer>(std::move(closed));
}

void LingqujiangliLayer::init()
{
    // A missing picture counts as size zero, which leaves a row pitch of just the gap.
    m_btnSize = engine::Sprite::imageSize(kRowFrame).value_or(engine::Size{});
    ScreenLayout layout(typeName(), kLayoutFile);
    auto claim = layout.required<engine::ui::Button>("Button_1");
    auto close = layout.required<engine::ui::Button>("Button_2");
    if (!layout.complete()) {
        // Without its buttons the list could not be closed: it goes at once,
        // closing the chest too.
        scheduleOnce(bind(&LingqujiangliLayer::close), 0);
        return;
    }
    addChild(layout.root());
    onClick(claim, &LingqujiangliLayer::close);
    onClick(close, &LingqujiangliLayer::close);
}

void LingqujiangliLayer::close()
{
    // The callback may be empty. Removal comes last because it can release this layer, after which
    // closed_ must not be touched.
    if (closed_) closed_();
    removeFromParent();
}

void LingqujiangliLayer::showwupinjiemian(std::vector<ShuangjieBoxes::Item> items)
{
    // Stored before the table is built, since the table's rows are read from this member.
    wupintable = std::move(items);
    if (m_innerLayer) m_innerLayer->removeFromParent();
    // A picture 60 high gives rows 70 apart, so the 180 high window shows about two and a half.
    const double pitch = m_btnSize.height + kRowGap;
    m_innerLayer = engine::ui::TableView::create({m_btnSize.width, kListHeight}, {m_btnSize.width, pitch});
    m_innerLayer->setName("rewardList");
    m_innerLayer->setBounceEnabled(true);
    m_innerLayer->setPosition(kListOrigin);
    m_innerLayer->setDataSource(
        tableSource(self<LingqujiangliLayer>(), &LingqujiangliLayer::itemCount, &LingqujiangliLayer::createOneitem));
    addChild(m_innerLayer);
    m_innerLayer->reloadData();
}

std::shared_ptr<engine::ui::TableViewCell> LingqujiangliLayer::createOneitem(std::size_t idx)
{
    // An index past the stored items yields no cell instead of reading beyond the vector.
    if (idx >= wupintable.size()) return nullptr;
    const auto& item = wupintable[idx];
    auto cell = engine::ui::TableViewCell::create();
    // The row's gap lies above it.
    auto background = engine::Sprite::createWithSpriteFrameName(kRowFrame);
    background->setAnchorPoint({0, 0});
    cell->addChild(background);

    auto name = engine::Label::createWithSystemFont(itemName(item.itemid), kFont, kFontSize);
    name->setAnchorPoint({0, 0.5});
    // The name grows rightwards from the left inset and the count leftwards from the right one: in
    // a row 400 wide they start at 20 and end at 380.
    name->setPosition(kLabelInset, m_btnSize.height / 2);
    background->addChild(name);
    auto count = engine::Label::createWithSystemFont(std::to_string(item.count), kFont, kFontSize);
    count->setAnchorPoint({1, 0.5});
    count->setPosition(m_btnSize.width - kLabelInset, m_btnSize.height / 2);
    background->addChild(count);
    return cell;
}
