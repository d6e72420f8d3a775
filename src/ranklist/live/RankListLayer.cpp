/*
 * Puts up the leaderboard screen: a dimmed backdrop, a page that draws the list, and four tabs
 * that live in the page's layout. A tab press empties the page, switches its value format, marks
 * the tab as selected and requests that kind's list for today. Each request is recorded with its
 * page type, and a reply is drawn only if that type is still the selected one. The selected tab is
 * the shared state: while it is null, nothing is sent or drawn.
 */
#include "src/ranklist/live/RankListLayer.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ranklist/RankKinds.h"
#include "src/ranklist/live/RankListItemLayer.h"
#include "src/ui/nodes/LayerEffects.h"
#include "src/ui/screen/ScreenLayout.h"

namespace ranklist::live {
namespace {

constexpr std::uint8_t kDimAlpha = 204;
constexpr const char* kBoardFrame = "common_iconboard00.png";
// Must equal the page type of the first entry of kTabs, the tab init selects; the page is created
// with this value and keeps it until a tab is pressed.
constexpr int kFirstPage = 1;

}  // namespace

// Entries are told apart by address: selected_ and the click handlers point into this array, so
// pass its elements by reference, not as copies. The first entry needs an information text,
// because init dereferences it directly.
const RankListLayer::Tab RankListLayer::kTabs[4] = {
    {"tuhaoBtn", 1, RankType::TU_HAO_BANG, "充值金额",
     "每日0点刷新，第1名1000钻石，第2名250钻石，第3名100钻石，第4-10名25钻石，第11-20名10钻石。奖励在第二天消息中心领取。"},
    {"buyuBtn", 5, RankType::BU_YU_DA_REN, "获得鱼分",
     "每日0点刷新，第1名50万金币，第2名20万金币，第3名10万金币，第4-10名5万金币，第11-20名2万金币。奖励在第二天消息中心领取。"},
    {"nailiBtn", 7, RankType::ZAI_XIAN_SHI_CHANG, "在线时长",
     "每日0点刷新，第1名30万金币，第2名10万金币，第3名5万金币，第4-10名2万金币，第11-20名1万金币。奖励在第二天消息中心领取。"},
    {"hedanBtn", RankListItemLayer::kNukePage, RankType::HE_DAN_BANG, "核弹数量", std::nullopt},
};

std::shared_ptr<RankListLayer> RankListLayer::create()
{
    auto layer = open<RankListLayer>();
    setOpenLayerAnimation(layer);
    return layer;
}

ScreenReplies RankListLayer::replies()
{
    return ScreenReplies::of<RankListLayer>()
        .descriptors(kRankDescriptorFolder, {"LoginServerRankReq", "LoginServerRankResp"})
        .on(CMD::USERINFO_RANK_SHOW, kListMessage, &RankListLayer::recvRankData)
        .subscribe(CMD::USERINFO_RANK_THUMB_UP)
        .subscribe(CMD::USERINFO_RANK_RECV_AWARD);
}

ScreenResources RankListLayer::resources() const
{
    return ScreenResources().sheets({"src/ranklist/paihangbang/phbxt.plist", "res/common/common.plist"});
}

void RankListLayer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}), -1);

    const auto board = engine::Sprite::imageSize(kBoardFrame).value_or(engine::Size{});
    const engine::Vec2 boardCorner{gVisibleSize.width / 2 - board.width / 2, gVisibleSize.height / 2 - board.height / 2};
    page_ = RankListItemLayer::create(boardCorner, kFirstPage, self<RankListLayer>());
    addChild(page_);
    // Returning early leaves selected_ null, so the first request, which still runs after init,
    // sends nothing for a screen about to close.
    if (!page_->layer_ranklistLayer) return closeAtNextFrame();

    // The tabs, title and information text live in the page's layout.
    ScreenLayout layout(typeName(), RankListItemLayer::kLayoutFile, page_->layer_ranklistLayer);
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        tabButtons_[i] = layout.required<engine::ui::Button>(kTabs[i].button);
    }
    titleLabel_ = layout.required<engine::ui::Text>("titleName");
    informationLabel_ = layout.required<engine::ui::Text>("Text_6");
    if (!layout.complete()) return closeAtNextFrame();

    const Tab& first = kTabs[0];
    informationLabel_->setString(std::string(*first.information));
    tabButtons_[0]->setEnabled(false);
    tabButtons_[0]->setBright(false);
    titleLabel_->setString(std::string(first.title));
    selected_ = &first;
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        onClick(tabButtons_[i], [&tab = kTabs[i]](RankListLayer& screen) { screen.pressTab(tab); });
    }
}

void RankListLayer::sendFirstRequest()
{
    if (selected_) requestList(*selected_);
}

void RankListLayer::pressTab(const Tab& tab)
{
    page_->sortDataByCount();
    page_->setRankType(tab.pageType);
    // Selection comes before the request, because sendRankCMD records the selected tab's page
    // type. In the other order, moving from page type 1 to 5 would record 1, and the reply would
    // be dropped as the old tab's.
    selectTab(tab);
    informationLabel_->setVisible(tab.information.has_value());
    if (tab.information) informationLabel_->setString(std::string(*tab.information));
    requestList(tab);
    titleLabel_->setString(std::string(tab.title));
}

void RankListLayer::selectTab(const Tab& tab)
{
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        const bool pressed = &kTabs[i] == &tab;
        tabButtons_[i]->setEnabled(!pressed);
        tabButtons_[i]->setBright(!pressed);
    }
    selected_ = &tab;
}

void RankListLayer::requestList(const Tab& tab)
{
    sendRankCMD({DayType::TODAY, tab.kind, CMD::USERINFO_RANK_SHOW, std::nullopt});
}

void RankListLayer::sendRankCMD(const RankRequest& request)
{
    if (request.cmd != CMD::USERINFO_RANK_SHOW || !selected_) return;
    listsOut_.send(*this, selected_->pageType, kRankRequestMessage, rankRequestFields(request));
}

void RankListLayer::recvRankData(const FieldTable& reply)
{
    // Taken before the selection is checked, so a dropped reply still uses up its request. With 5
    // and then 7 requested and 7 selected, the first reply yields 5 and is dropped, the second
    // yields 7 and is drawn.
    const auto askedFor = listsOut_.answered();
    if (!askedFor) {
        engine::logLine("RankListLayer: a list that this screen did not ask for; ignored");
        return;
    }
    // Drawn in the selected tab's format, so only the selected tab's list is.
    if (!selected_ || *askedFor != selected_->pageType) return;
    page_->setData(reply);
}

void RankListLayer::onUnreadableReply(int command)
{
    // An undecodable list still settles the oldest request; otherwise the next good reply would be
    // matched to the wrong page type.
    if (command == CMD::USERINFO_RANK_SHOW) listsOut_.answered();
}

}  // namespace ranklist::live
