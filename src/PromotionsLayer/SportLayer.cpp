/*
 * Runs the activity hub in stages: `init` loads the frame, the request asks for the list, and its
 * reply fills `SportListData`, then creates the panels and last the tab list. Cells come and go
 * with scrolling, so a tab's look must be recoverable from `curSelIndex` and `currentclick`, not
 * from its button. A tap selects a tab, switches panels and clears the tab's badge flag; on
 * cleanup the badges are taken back from the host and the flags still set decide the lobby's
 * badge.
 */
#include "src/PromotionsLayer/SportLayer.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "host/Host.h"
#include "src/PromotionsLayer/ActivityAdmission.h"
#include "src/PromotionsLayer/ActivityCode.h"
#include "src/PromotionsLayer/HubPanels.h"
#include "src/PromotionsLayer/SportTabButton.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/HostSound.h"
#include "src/config/PlayerField.h"
#include "src/config/RedDot.h"
#include "src/hostbind/HostBind.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/RedDot.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/screen/TableSource.h"
#include "src/ui/nodes/LayerEffects.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// 204 of 255, so the black cover is 80% opaque.
constexpr std::uint8_t kDimAlpha = 204;
constexpr int kTabListZ = 1;
constexpr std::int64_t kCollectionBadgeCount = 100;

// The tabs whose badge the host keeps: the badge number and the badge data
// flag that shows it (none for the lucky bag, whose badge starts hidden).
struct TabBadge {
    int code;
    int dotType;
    std::optional<int> flag;
};
constexpr std::array<TabBadge, 4> kTabBadges{{
    {ActivityCode::RUSH_PURCHASE, RED_DOT_TYPE::HD_XLQG, 3},
    {ActivityCode::LUCKY_BAG, RED_DOT_TYPE::HD_QMFD, std::nullopt},
    {ActivityCode::FESTIVAL_GIFT, RED_DOT_TYPE::HD_JRLP, 2},
    {ActivityCode::DOUBLE_FESTIVAL, RED_DOT_TYPE::HD_SHUANGJIE, 4},
}};

constexpr RedDotPlace kTabDot{.offset = {-12, -12}};

const TabBadge* tabBadgeOf(int code)
{
    const auto found = std::find_if(kTabBadges.begin(), kTabBadges.end(),
                                    [code](const TabBadge& badge) { return badge.code == code; });
    return found == kTabBadges.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<SportLayer> SportLayer::create()
{
    auto hub = open<SportLayer>();
    setOpenLayerAnimation(hub);
    return hub;
}

ScreenResources SportLayer::resources() const
{
    return ScreenResources().sheets({kCommonSheet});
}

void SportLayer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));
    ScreenLayout layout(typeName(), kLayoutFile);
    auto closeBtn = layout.required<engine::ui::Button>("closeBtn");
    // Without its close button this modal screen would leave the player no way out, so it is
    // closed instead of shown.
    if (!layout.complete()) return closeAtNextFrame();
    addChild(layout.root());
    onClick(closeBtn, &SportLayer::close);
}

void SportLayer::close()
{
    host::current().host_play_music(HostSound::CLICK);
    removeFromParent();
}

void SportLayer::getsportlistinfofromurl()
{
    auto& host = host::current();
    WebActivity::send(*this, WebEndpoints::getConfig,
                      {host.host_get_game_channelID(), std::string(kClientFlag),
                       std::to_string(playerNumber(PlayerField::USER_ID)), host.host_get_game_version()},
                      &SportLayer::onActivityList, WebActivity::showingBusy());
}

// Meant to run once per hub: the entries and panels are appended and nothing is cleared first, so
// a second run would add them all again.
void SportLayer::onActivityList(const FieldTable& reply)
{
    const bool versionPasses = HostBind().version_check(hostbind::kOwnVersion);
    // An object is a list without entries.
    if (reply.isList()) {
        for (const auto& entry : reply) {
            // Refused entries are dropped here, so a tab's row is its index in `SportListData`,
            // not in the reply.
            if (auto code = ActivityAdmission::admittedCode(entry, versionPasses)) {
                SportListData.push_back({*code, entry});
            }
        }
    }
    // Panels come before the tab list because building row 0 already calls `showPanelOf`, which
    // can only show panels that exist.
    createPanels();
    if (!isCleanedUp()) buildTabList();
}

void SportLayer::createPanels()
{
    for (const auto& maker : hubPanelMakers()) {
        auto panel = maker.make();
        panel->setName(std::string(maker.field));
        if (maker.tag) panel->setTag(*maker.tag);
        addChild(panel, maker.z);
        panel->setVisible(false);
        panels.push_back({maker.code, std::move(panel)});
        // If the hub was cleaned up while this panel was made or added, the rest are not made; the
        // caller checks the same state before building the tabs.
        if (isCleanedUp()) return;
    }
}

void SportLayer::buildTabList()
{
    tabList = engine::ui::TableView::create(kTabListSize, kTabSize);
    tabList->setName("tabList");
    tabList->setPosition(kTabListOrigin);
    tabList->setDataSource(tableSource(self<SportLayer>(), &SportLayer::tabCount, &SportLayer::tableCellAtIndex));
    tabList->setScrollCallback(bind(&SportLayer::onTabListScrolled));
    tabList->setCellRecycledCallback(bind([](SportLayer& hub, engine::ui::TableView&, engine::ui::TableViewCell& cell) {
        hub.m_btns.erase(cell.getIdx());
    }));
    addChild(tabList, kTabListZ);
    tabList->reloadData();
}

std::shared_ptr<engine::ui::TableViewCell> SportLayer::tableCellAtIndex(std::size_t row)
{
    if (row >= SportListData.size()) return nullptr;
    const int code = SportListData[row].code;
    auto cell = engine::ui::TableViewCell::create();
    auto tab = SportTabButton::create(code, ActivityAdmission::tabLabel(code));
    tab->setName("tab" + std::to_string(code));
    if (code == ActivityCode::LUCKY_COLLECTION && playerNumber(PlayerField::COLLECTED) >= kCollectionBadgeCount) {
        // Not the host's: nothing clears it.
        addRedDot(*tab, kTabDot);
    }
    tab->selIndex = row;
    // Restores the highlight when the selected row scrolls back into view with a new button.
    if (curSelIndex == row) tab->onpress(true);
    // `morentag` lets the opening selection happen once, so row 0 does not take the selection back
    // when it is rebuilt later. `curSelIndex` already starts at 0 and needs no write.
    if (morentag == 0 && row == 0) {
        // The first selection touches no badge and no badge data flag.
        tab->onpress(true);
        currentclick = code;
        showPanelOf(code);
        morentag = 1;
    }
    cell->addChild(tab);
    m_btns[row] = tab;
    SportTabButton::listen(tab,
                           {bind([](SportLayer& hub) { hub.scrolltag = false; }), bind(&SportLayer::onTabTouchEnded)});
    addBadge(*tab);
    return cell;
}

void SportLayer::addBadge(SportTabButton& tab)
{
    const auto* badge = tabBadgeOf(tab.idx);
    if (!badge) return;
    const auto& bridge = HostBind();
    // A row built again replaces the badge the host had for its code.
    std::erase_if(m_type_node, [&](const TypeNode& record) {
        if (record.type != tab.idx) return false;
        bridge.removeRedDot(badge->dotType);
        return true;
    });
    auto dot = addRedDot(tab, kTabDot);
    // The lucky bag has no flag, so its dot starts hidden without asking the host; the festival
    // gift's dot shows when flag 2 is set.
    dot->setVisible(badge->flag && bridge.get_reddot_data(*badge->flag).value);
    m_type_node.push_back({tab.idx, dot});
    tab.badge = dot;
    bridge.addRedDot(badge->dotType, dot);
}

void SportLayer::onTabListScrolled()
{
    scrolltag = true;
    for (const auto& [row, button] : m_btns) {
        if (button->idx == currentclick) button->onpress(true);
    }
}

void SportLayer::onTabTouchEnded(SportTabButton& tab)
{
    // A touch beginning clears `scrolltag` and any scrolling sets it again, so a release that
    // finds it set ends a drag and must not select the tab under the finger.
    if (scrolltag) return;
    tab.onpress(true);
    currentclick = tab.idx;
    showPanelOf(tab.idx);
    const auto* badge = tabBadgeOf(tab.idx);
    // Selecting a tab counts as having seen its news: for 101 the dot is hidden and flag 3
    // cleared. Code 102 has no flag, so its dot is left as it is.
    if (badge && badge->flag) {
        if (tab.badge) tab.badge->setVisible(false);
        HostBind().set_reddot_data(*badge->flag, false);
    }
    curSelIndex = tab.selIndex;
    // Only live buttons are in the map; rows out of view get their look from `curSelIndex` when
    // they are built again.
    for (const auto& [row, button] : m_btns) {
        if (button.get() != &tab) button->onpress(false);
    }
}

void SportLayer::showPanelOf(int code)
{
    for (const auto& panel : panels) panel.layer->setVisible(panel.code == code);
}

std::shared_ptr<BaseLayer> SportLayer::panelFor(int code) const
{
    const auto found =
        std::find_if(panels.begin(), panels.end(), [code](const Panel& panel) { return panel.code == code; });
    return found == panels.end() ? nullptr : found->layer;
}

void SportLayer::onCleanup()
{
    const auto& bridge = HostBind();
    // Covers all four numbers, whether or not their tabs were ever built, since the dots belong to
    // tabs that go away with the hub.
    for (const auto& badge : kTabBadges) bridge.removeRedDot(badge.dotType);
    checkIsShowDaTingRedDot();
}

void SportLayer::checkIsShowDaTingRedDot()
{
    const auto& bridge = HostBind();
    bool anyOn = false;
    // One flag still set is enough: with flag 3 cleared by a tap and flag 4 still on, the lobby
    // badge stays on. The lucky bag has no flag and so no say.
    for (const auto& badge : kTabBadges) {
        if (badge.flag && bridge.get_reddot_data(*badge.flag).value) anyOn = true;
    }
    bridge.setRedDotStatus(RED_DOT_TYPE::DT_HD, anyOn);
}
