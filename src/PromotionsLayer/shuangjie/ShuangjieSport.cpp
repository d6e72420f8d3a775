#include "src/PromotionsLayer/shuangjie/ShuangjieSport.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieRankRow.h"
#include "src/ui/screen/TableSource.h"
#include "src/ui/widgets/ScrollBarzidi.h"

namespace {

constexpr double kOwnLineY = 38;
constexpr double kOwnRankX = 80;
constexpr double kOwnCountFromRight = 90;
constexpr double kCloseInset = 5;
constexpr double kFontSize = 20;
constexpr const char* kFont = "Arial";
constexpr engine::Color3B kOwnLineColour{255, 0, 0};
// The list's share of the background, and its left edge on it: its rows
// left of the scroll bar.
constexpr double kListWidthShare = 0.9;
constexpr double kListHeightShare = 0.65;
constexpr double kListLeft = 20;
// The bar is a window-sized layer centred here: its track stands right of
// the rows, its middle half a window below this point.
constexpr engine::Vec2 kScrollBarCentre{1009, 560};
constexpr const char* kTrackImage = "src/PromotionsLayer/res/shuangjiesport/scrollbar/vr_slider_bg.png";
constexpr const char* kSliderImage = "src/PromotionsLayer/res/shuangjiesport/scrollbar/bg-phb-lbt.png";

}  // namespace

std::shared_ptr<ShuangjieSport> ShuangjieSport::create() { return open<ShuangjieSport>(); }

ScreenReplies ShuangjieSport::replies()
{
    return ScreenReplies::of<ShuangjieSport>()
        .descriptors(ShuangjieRank::kDescriptorFolder, {"LoginZZRankInfo", "LoginServerActionHd"})
        .on(CMD::LOGIN_SERVER_RAND_INFO, ShuangjieRank::kReply, &ShuangjieSport::recvRank);
}

void ShuangjieSport::init() { initData(); }

void ShuangjieSport::initData()
{
    sprotbg = engine::Sprite::createWithSpriteFrameName("shuangjiebg-phb.png");
    sprotbg->setName("rankBoard");
    sprotbg->setPosition(gWinSize.width / 2, gWinSize.height / 2);
    addChild(sprotbg);
    addCloseButton();
    addOwnPlaceLine();
    addList();
    // Made once the list has its final size, which the bar reads once.
    auto bar = ScrollBarzidi::create(kTrackImage, kSliderImage, tableView);
    bar->setPosition(kScrollBarCentre);
    sprotbg->addChild(bar, 1);
}

void ShuangjieSport::addCloseButton()
{
    auto close = engine::ui::Button::create("shuangjieclose-phb01.png", "shuangjieclose-phb02.png", "", true);
    close->setName("closeBtn");
    close->setAnchorPoint({1, 1});
    const auto board = sprotbg->getContentSize();
    close->setPosition(board.width - kCloseInset, board.height - kCloseInset);
    onClick(close, [](ShuangjieSport& page) { page.removeFromParent(); });
    sprotbg->addChild(close);
}

void ShuangjieSport::addOwnPlaceLine()
{
    const double width = sprotbg->getContentSize().width;
    const struct {
        int tag;
        double x;
    } places[] = {{TAG::kPlayerRankTag, kOwnRankX},
                  {TAG::kPlayerNameTag, width / 2},
                  {TAG::kPlayerZongZiNumTag, width - kOwnCountFromRight}};
    for (const auto& place : places) {
        auto label = engine::Label::createWithSystemFont("", kFont, kFontSize);
        label->setColor(kOwnLineColour);
        label->setPosition(place.x, kOwnLineY);
        sprotbg->addChild(label, 0, place.tag);
    }
}

void ShuangjieSport::addList()
{
    const auto board = sprotbg->getContentSize();
    tableView = engine::ui::TableView::create({board.width * kListWidthShare, board.height * kListHeightShare},
                                              kRowSize);
    tableView->setName("rankList");
    // Level with the bar's track, which spans the list's height about its middle.
    const double trackMiddle = kScrollBarCentre.y - gWinSize.height / 2;
    tableView->setPosition(kListLeft, trackMiddle - tableView->getViewSize().height / 2);
    // Pulled past its end, the list springs back; the pull asks for a page.
    tableView->setBounceEnabled(true);
    tableView->setDataSource(tableSource(self<ShuangjieSport>(), &ShuangjieSport::rowCount, &ShuangjieSport::rowAt));
    tableView->setScrollCallback(bind([](ShuangjieSport& page, engine::ui::TableView& list) {
        page.preContextOffSet = list.getContentOffset().y;
    }));
    // The list claims its own touches, so the page hears of a drag's end
    // from the list itself, before the list springs back.
    tableView->addEventListener(bind([](ShuangjieSport& page, const std::shared_ptr<engine::Node>&,
                                        engine::ui::ScrollViewEventType type) {
        if (type == engine::ui::ScrollViewEventType::SCROLLING_ENDED) page.pageOnRelease();
    }));
    sprotbg->addChild(tableView);
    tableView->reloadData();
}

std::shared_ptr<engine::ui::TableViewCell> ShuangjieSport::rowAt(std::size_t idx)
{
    if (idx >= zongziinfootable.size()) return nullptr;
    auto row = dequeueCell<ShuangjieRankRow>(*tableView);
    if (!row) row = ShuangjieRankRow::create(kRowSize);
    row->fill(zongziinfootable[idx], idx);
    return row;
}

void ShuangjieSport::pageOnRelease()
{
    if (preContextOffSet <= kPullForNextPage || !isCanReqNext || pageIndex >= kLastPage) return;
    ++pageIndex;
    preContextOffSet = 0;
    sendreqrankcmd(pageIndex);
}

void ShuangjieSport::sendreqrankcmd(int page)
{
    requests_.send(*this, page, ShuangjieRank::kRequest, ShuangjieRank::request(kRowsPerPage, page));
}

void ShuangjieSport::onPageGivenUp(const int& page)
{
    // The next pull asks for it again; page 1 too, on an empty list.
    if (page == pageIndex) --pageIndex;
}

void ShuangjieSport::setPlayerInfoNow(const std::string& rank, const std::string& name, const std::string& count)
{
    const std::pair<int, const std::string*> texts[] = {
        {TAG::kPlayerRankTag, &rank}, {TAG::kPlayerNameTag, &name}, {TAG::kPlayerZongZiNumTag, &count}};
    for (const auto& [tag, text] : texts) {
        if (auto label = sprotbg->getChildByTag<engine::Label>(tag)) {
            label->setString(*text);
        }
    }
}

void ShuangjieSport::onUnreadableReply(int)
{
    // The request it answers is over, whoever sent it.
    if (const auto page = requests_.answered()) {
        engine::logLine("ShuangjieSport: the reply to page " + std::to_string(*page) + " did not decode");
    }
}

void ShuangjieSport::recvRank(const FieldTable& reply)
{
    const auto page = requests_.answered();
    // Another screen's request (the main page asks for its first three places).
    if (!page) return;
    const auto entries = ShuangjieRank::entries(reply);
    const auto n = entries.size();
    if (n < static_cast<std::size_t>(kRowsPerPage) + 1) isCanReqNext = false;
    if (n > 0) zongziinfootable.insert(zongziinfootable.end(), entries.begin(), entries.end() - 1);
    tableView->reloadData();
    // A further page shows its new rows: the list's end at the bottom, also
    // when the pull that asked for it is still springing back.
    if (*page != 1) tableView->jumpToBottom();
    if (n == 0) return;
    const auto& own = entries.back();
    setPlayerInfoNow(ShuangjieRank::placeText(own.rank), own.nickName, std::to_string(own.count));
}
