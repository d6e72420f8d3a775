/*
 * Draws one page of the backpack: a scrolling grid of item cells, a panel describing the chosen
 * item, and the gold and diamond totals. setData() builds the grid, so a page that never received
 * data shows only its frame and totals; refreshPropList() clears the cells and builds them again
 * from the same shared list. Choosing a cell fills the panel and binds its two buttons to that
 * record, and a press there asks the screen to sell, use, buy or give. The page changes no counts
 * itself: it waits for the screen to tell it what to redraw.
 */
#include "src/backpack/BackpackListLayer.h"

#include "engine/Action.h"
#include "engine/ClippingNode.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/backpack/BackpackHostData.h"
#include "src/backpack/BackpackItemCell.h"
#include "src/backpack/BackpackLayer.h"
#include "src/config/HostSound.h"
#include "src/config/ItemAttribute.h"
#include "src/config/PlayerField.h"
#include "src/config/RechargePage.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/Notice.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/screen/TouchArea.h"

#include <algorithm>

namespace {

using namespace BackpackHost;

constexpr const char* kLayoutFile = "src/backpack/beibao/backpackLayer.csb";
constexpr const char* kCellImage = "common/common_boardicon.png";
constexpr const char* kMarkRing = "backpack/beibao/guangquan.png";
constexpr const char* kMarkStencil = "backpack/beibao/bg.png";
constexpr double kMarkAlphaThreshold = 0.05;
constexpr double kMarkTurnSeconds = 0.6;
constexpr double kMarkTurnDegrees = 180;
// Totals longer than this many characters are drawn smaller.
constexpr std::size_t kFullSizeDigits = 5;
constexpr double kSmallestTotalScale = 0.1;

// A type outside 0 to 2 gives an empty label instead of a wrong kind.
std::string kindText(int type)
{
    switch (type) {
    case 0: return "道具";
    case 1: return "材料";
    case 2: return "其他";
    default: return "";
    }
}

std::string levelText(const PropRecord& record)
{
    // Level 1 means no level is asked for, so the VIP requirement is shown in its place. Level 5
    // reads "5级", level 1 with VIP 3 reads "贵族3级", and level 1 with VIP 0 reads "无限制".
    if (record.itemlevel != 1) return std::to_string(record.itemlevel) + "级";
    const std::int64_t vip = itemNumber(ItemAttribute::USE_VIP, record.id);
    return vip == 0 ? "无限制" : "贵族" + std::to_string(vip) + "级";
}

std::string priceText(std::int64_t currency, std::int64_t price)
{
    // NONE has to be tested first, because the line below shows everything that is not gold as
    // diamonds. A price of 50 in gold reads "50金币".
    if (currency == ItemCurrency::NONE) return "不可购买";
    return std::to_string(price) + (currency == ItemCurrency::GOLD ? "金币" : "钻石");
}

void setText(ScreenLayout& panel, std::string_view name, std::string text)
{
    if (auto label = panel.optional<engine::ui::Text>(name)) label->setString(std::move(text));
}

}  // namespace

std::shared_ptr<BackpackListLayer> BackpackListLayer::create(int idx, const std::shared_ptr<BackpackLayer>& screen)
{
    return open<BackpackListLayer>(idx, screen);
}

BackpackListLayer::BackpackListLayer(int idx, std::weak_ptr<BackpackLayer> screen)
    : m_idx(idx), m_parentNode(std::move(screen))
{
}

void BackpackListLayer::init()
{
    ScreenLayout layout(typeName(), kLayoutFile);
    // The one part the page cannot do without. A layout lacking the grid, the panel or a label
    // still opens, and the methods that use those members test them for null.
    auto close = layout.required<engine::ui::Button>("Button_1");
    m_scrollView = layout.optional<engine::ui::ScrollView>("ScrollView_1");
    m_panel = layout.optional("Panel_1");
    m_goldLabel = layout.optional<engine::ui::Text>("goldFnt");
    m_diamondLabel = layout.optional<engine::ui::Text>("dimondFnt");
    auto goldRecharge = layout.optional<engine::ui::Button>("Button_2");
    auto diamondRecharge = layout.optional<engine::ui::Button>("Button_3");
    if (!layout.complete()) {
        // Without its close button the modal backpack would hold the player.
        if (auto screen = m_parentNode.lock()) screen->closeAtNextFrame();
        return;
    }
    layer_backpacklayer = layout.root();
    layer_backpacklayer->setPosition(gWinSize.width / 2, gWinSize.height / 2);
    addChild(layer_backpacklayer, kUiZOrder, kUiTag);
    // Stays hidden until createScrollView() has sized it, so a page without data shows no empty
    // scroll area.
    if (m_scrollView) m_scrollView->setVisible(false);

    onClick(close, &BackpackListLayer::closeScreen);
    onClick(goldRecharge, [](BackpackListLayer&) { host::current().host_call_open_chongzhi_layer(RechargePage::GOLD); });
    onClick(diamondRecharge,
            [](BackpackListLayer&) { host::current().host_call_open_chongzhi_layer(RechargePage::DIAMONDS); });

    // These are only the starting values; later totals are pushed by the screen to whichever page
    // is current.
    showGold(playerNumber(PlayerField::GOLD));
    showDiamonds(playerNumber(PlayerField::DIAMONDS));
}

void BackpackListLayer::closeScreen()
{
    playSound(HostSound::CLICK);
    // Wherever the screen was added: the running scene or another screen.
    if (auto screen = m_parentNode.lock()) screen->removeFromParent();
}

void BackpackListLayer::showGold(std::int64_t total) const
{
    if (m_goldLabel) showTotal(*m_goldLabel, total);
}

void BackpackListLayer::showDiamonds(std::int64_t total) const
{
    if (m_diamondLabel) showTotal(*m_diamondLabel, total);
}

void BackpackListLayer::showTotal(engine::ui::Text& label, std::int64_t total)
{
    const std::string text = std::to_string(total);
    label.setString(text);
    // The sizes are compared before subtracting because they are unsigned: 3 - 5 would wrap round
    // to a huge number.
    const double extra = static_cast<double>(text.size() > kFullSizeDigits ? text.size() - kFullSizeDigits : 0);
    // Each character beyond five takes off a tenth: 8 characters are drawn at 0.7, and from 14
    // characters on the scale stays at 0.1.
    label.setScale(std::max(kSmallestTotalScale, 1 - extra / 10));
}

// The list is shared, not copied, so a later refresh reads its present content without a new call.
// It must not be null, since createOneRow() asks its size for each slot.
void BackpackListLayer::setData(std::shared_ptr<PropCellList> data)
{
    m_tbData = std::move(data);
    createScrollView();
}

void BackpackListLayer::createScrollView()
{
    if (!m_scrollView) {
        engine::logLine("backpack: page " + std::to_string(m_idx) + " has no ScrollView_1; no grid");
        return;
    }
    m_btnSize = engine::Sprite::imageSize(kCellImage).value_or(engine::Size{});
    m_innerHeight = kRows * m_btnSize.height;
    m_gridBuilt = true;
    m_scrollView->setVisible(true);
    m_scrollView->setInnerContainerSize(
        {(m_btnSize.width + kCellGap) * kColumns, (m_btnSize.height + kCellGap) * kRows + kCellGap});
    m_scrollView->addEventListener(bind([](BackpackListLayer& page) { page.m_isScroll = true; }));
    buildGrid();
}

// Lays out a fixed number of slots whatever the list holds: slots past its end are drawn empty,
// and records past the last slot get no cell.
void BackpackListLayer::buildGrid()
{
    m_index = 0;
    m_tbListenerLayer.reserve(static_cast<std::size_t>(kRows * kColumns));
    for (int row = 1; row <= kRows; ++row) createOneRow(row);
    // Without cells nothing is selected and the panel keeps its last content. A sell or use
    // pressed there is stopped by refusesForSelection().
    if (m_tbListenerLayer.empty()) return;
    // The first cell is selected after each build, so a selection does not survive a refresh.
    m_curSelLayer = m_tbListenerLayer.front();
    m_curSelLayer->onpress(true);
    addTips(m_curSelLayer->data);
}

void BackpackListLayer::createOneRow(int row)
{
    const double w = m_btnSize.width;
    const double h = m_btnSize.height;
    // Positions grow upwards, so later rows get smaller values. With a cell height of 100 the
    // first row sits at 619, and each further row lies one cell height plus one gap lower.
    const double bottom = 6.5 * h - 31 - (row - 1) * (h + kCellGap);
    const auto& inner = m_scrollView->getInnerContainer();
    for (int column = 1; column <= kColumns; ++column) {
        // Slots count from one across the rows, while the list counts from zero. If a row had 5
        // columns, row 2 column 3 would be slot 8 and show the record at index 7.
        const auto k = static_cast<std::size_t>((row - 1) * kColumns + column);
        const engine::Vec2 corner{12 + (column - 1) * (w + kCellGap), bottom};
        if (k > m_tbData->size()) {
            auto empty = engine::Sprite::createWithSpriteFrameName(kCellImage);
            empty->setAnchorPoint({0, 0});
            empty->setPosition(corner);
            inner->addChild(std::move(empty));
            continue;
        }
        auto data = m_tbData->at(k - 1);
        // Has to be read before the next line moves data into the cell, after which the pointer is
        // empty.
        const auto icon = textsOf(*data).displayid;
        auto cell = BackpackItemCell::create(std::move(data), icon, kCellImage, PROP_ICON_PATH);
        cell->setName("cell_" + std::to_string(k));
        cell->setPosition(corner);
        inner->addChild(cell);
        listenTo(cell);
        m_tbListenerLayer.push_back(std::move(cell));
    }
    ++m_index;
}

void BackpackListLayer::listenTo(const std::shared_ptr<BackpackItemCell>& cell)
{
    // setShow(true) also reaches cells that are listening already; this keeps them from getting a
    // second listener, which would handle one tap twice.
    if (cell->listener) return;
    // The cell holds its listener, so a strong pointer inside the callbacks would form a cycle and
    // keep removed cells alive.
    std::weak_ptr<BackpackItemCell> weakCell = cell;
    // Not swallowed: the grid scrolls under the finger.
    cell->setListener(TouchArea(self<BackpackListLayer>())
                          .began([weakCell](BackpackListLayer& page, const engine::Touch& touch) {
                              auto target = weakCell.lock();
                              if (!target || !target->holds(touch.location)) return false;
                              // Each press starts out as a tap. A scroll event before the release
                              // sets the flag again, and the release is then ignored.
                              page.m_isScroll = false;
                              return true;
                          })
                          .ended([weakCell = std::move(weakCell)](BackpackListLayer& page, const engine::Touch& touch) {
                              auto target = weakCell.lock();
                              if (target && !page.m_isScroll && target->holds(touch.location)) page.tapCell(target);
                          })
                          .listener());
}

void BackpackListLayer::tapCell(const std::shared_ptr<BackpackItemCell>& cell)
{
    // Comes before the test for the selected cell, so that tapping the cell selected by
    // buildGrid() also removes its mark.
    if (auto mark = cell->getChildByTag(kTeXiaoTag)) mark->removeFromParent();
    addTips(cell->data);
    if (cell == m_curSelLayer) return;
    if (m_curSelLayer) m_curSelLayer->onpress(false);
    cell->onpress(true);
    m_curSelLayer = cell;
}

// The pages lie on top of each other, so a hidden page that kept its listeners could answer taps
// meant for the visible one.
void BackpackListLayer::setShow(bool shown)
{
    setVisible(shown);
    for (const auto& cell : m_tbListenerLayer) {
        if (shown) {
            listenTo(cell);
        } else {
            cell->removeListener();
        }
    }
}

void BackpackListLayer::refreshPropList()
{
    // A page without a grid may have no list at all, and buildGrid() would read through a null
    // pointer.
    if (!m_gridBuilt) return;
    m_scrollView->getInnerContainer()->removeAllChildren();
    // Both members hold cells strongly and buildGrid() appends to the list, so the removed cells
    // would otherwise live on and mix with the new ones.
    m_curSelLayer.reset();
    m_tbListenerLayer.clear();
    buildGrid();
}

std::shared_ptr<BackpackItemCell> BackpackListLayer::cellShowing(const PropCell& cell) const
{
    // Compares the record object and not the item id, because a large stack is split over several
    // cells that share one id.
    const auto found = std::find_if(m_tbListenerLayer.begin(), m_tbListenerLayer.end(),
                                    [&cell](const auto& shown) { return shown->data.get() == &cell; });
    return found == m_tbListenerLayer.end() ? nullptr : *found;
}

void BackpackListLayer::showCount(const PropCell& cell) const
{
    // A record that has no cell on this page is passed over.
    if (auto shown = cellShowing(cell)) shown->showCount();
}

CatalogueTextView BackpackListLayer::textsOf(const PropRecord& record) const
{
    auto screen = m_parentNode.lock();
    // Once the screen is gone there is no catalogue to ask, and the callers get empty texts.
    return screen ? screen->model().textsOf(record) : CatalogueTextView{};
}

void BackpackListLayer::addTips(const std::shared_ptr<PropCell>& record)
{
    if (!m_panel) return;
    ScreenLayout panel(typeName(), kLayoutFile, m_panel);
    const std::int64_t id = record->id;
    const std::int64_t usable = itemNumber(ItemAttribute::USABLE, id);
    const std::int64_t buyCurrency = itemNumber(ItemAttribute::BUY_CURRENCY, id);
    const std::int64_t sellCurrency = itemNumber(ItemAttribute::SELL_CURRENCY, id);
    const std::int64_t giftable = itemNumber(ItemAttribute::GIFTABLE, id);

    const auto texts = textsOf(*record);
    setText(panel, "Text_4", std::string(texts.name));
    // Without a displayid no file name can be formed, so the image is left as it is.
    if (!texts.displayid.empty()) {
        if (auto icon = panel.optional<engine::ui::ImageView>("Icon_01")) {
            icon->loadTexture(std::string(PROP_ICON_PATH) + std::string(texts.displayid) + ".png");
        }
    }
    setText(panel, "Text_5", kindText(record->type));
    setText(panel, "Text_6", levelText(*record));
    setText(panel, "Text_7", std::string(texts.discrip));
    setText(panel, "Text_9", priceText(buyCurrency, itemNumber(ItemAttribute::UNIT_PRICE, id)));
    if (auto hidden = panel.optional("Text_10")) hidden->setVisible(false);

    // The left button buys only an item that cannot be sold but has a buying currency; in all
    // other cases it sells. The right button gives only an item that is not usable and is
    // giftable: usable 0 with giftable 1 gives, usable 1 with giftable 1 uses.
    bindButtons(panel, record,
                {.buy = sellCurrency == ItemCurrency::NONE && buyCurrency != ItemCurrency::NONE,
                 .give = usable == 0 && giftable == 1});
}

void BackpackListLayer::bindButtons(ScreenLayout& panel, const std::shared_ptr<PropCell>& record, Modes modes)
{
    if (auto left = panel.optional<engine::ui::Button>("chushouBtn")) {
        left->setTitleText(modes.buy ? "购买" : "出售");
        // The record is captured here and not read from the selection at the press, so the button
        // acts on the item the panel describes. The shared pointer keeps that record alive even if
        // the list drops it.
        onClick(left, [record, buy = modes.buy](BackpackListLayer& page) { page.pressLeft(record, buy); });
    }
    if (auto right = panel.optional<engine::ui::Button>("shiyongBtn")) {
        right->setTitleText(modes.give ? "赠送" : "使用");
        onClick(right, [record, give = modes.give](BackpackListLayer& page) { page.pressRight(record, give); });
    }
}

void BackpackListLayer::pressLeft(const std::shared_ptr<PropCell>& record, bool buyMode)
{
    playSound(HostSound::CLICK);
    auto screen = m_parentNode.lock();
    if (!screen) return;
    // Buying does not draw on the owned stack, so it goes past the selection and count checks that
    // a sale needs.
    if (buyMode) {
        if (!refusesForVip(ItemAttribute::BUY_VIP, record->id, "才可以购买！")) screen->sendBuyItemCmd(record->id, record);
        return;
    }
    HostBind().track_event("BAG_SELL", "");
    if (refusesForSelection("没有可出售的道具", "请选择出售的道具")) return;
    if (record->sell == 0) {
        showConfirmNotice(*this, "该物品不可出售");
        return;
    }
    // One unit is sold per press. The count is not lowered here; that happens when the screen has
    // the answer.
    if (record->count >= 1) screen->sendOptPropCMD({PROP_OPERATION::SELL, record, 1}, m_idx);
}

void BackpackListLayer::pressRight(const std::shared_ptr<PropCell>& record, bool giveMode)
{
    playSound(HostSound::CLICK);
    auto screen = m_parentNode.lock();
    if (!screen) return;
    if (giveMode) {
        if (!refusesForVip(ItemAttribute::GIVE_VIP, record->id, "才可以赠送！")) {
            // Only asks how many gives are left. Count and receiver are zero because they belong
            // to the later steps in the dialog.
            screen->sendPresentCmd({record->id, 0, 0, record}, BackpackLayer::kAskGivesLeft);
        }
        return;
    }
    HostBind().track_event("BAG_USE", "");
    if (refusesForSelection("没有可使用的道具", "请选择使用的道具")) return;
    if (record->count >= 1) screen->sendOptPropCMD({PROP_OPERATION::USE, record, 1}, m_idx);
}

bool BackpackListLayer::refusesForVip(int attribute, std::int64_t id, std::string_view toDo)
{
    const std::int64_t vipNeeded = itemNumber(attribute, id);
    // The needed level itself is enough: with 3 needed, level 3 passes and level 2 gets the
    // notice.
    if (vipNeeded <= playerNumber(PlayerField::VIP_LEVEL)) return false;
    showConfirmNotice(*this, "需要贵族" + std::to_string(vipNeeded) + std::string(toDo));
    return true;
}

bool BackpackListLayer::refusesForSelection(std::string_view emptyText, std::string_view unselectedText)
{
    // Tested first because an empty list also leaves nothing selected; the other way round the
    // player would be asked to select an item that does not exist.
    if (m_tbData->empty()) {
        showConfirmNotice(*this, std::string(emptyText));
        return true;
    }
    if (!m_curSelLayer) {
        showConfirmNotice(*this, std::string(unselectedText));
        return true;
    }
    return false;
}


std::shared_ptr<engine::Node> BackpackListLayer::createTeXiao() const
{
    auto mark = engine::ClippingNode::create(engine::Sprite::create(kMarkStencil));
    // Stencil pixels with an alpha above 0.05 let the ring show, so it is cut to the shape of the
    // image and not to its rectangle.
    mark->setAlphaThreshold(kMarkAlphaThreshold);
    // tapCell() finds the mark by this tag when it takes it off.
    mark->setTag(kTeXiaoTag);
    auto ring = engine::Sprite::create(kMarkRing);
    // Half a turn in 0.6 seconds makes a full circle every 1.2 seconds, repeated until the mark is
    // removed.
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(kMarkTurnSeconds, kMarkTurnDegrees)));
    mark->addChild(ring);
    return mark;
}
