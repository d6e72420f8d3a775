// JiangquanduobaoLayer, continued: the draw details, the player's numbers,
// the records and the prize form.

#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WebView.h"
#include "src/PromotionsLayer/duobao/BottomUpList.h"
#include "src/PromotionsLayer/duobao/DuobaoIssueView.h"
#include "src/PromotionsLayer/duobao/DuobaoNumbersChain.h"
#include "src/PromotionsLayer/duobao/DuobaoTexts.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/BusyIndicator.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/ScreenLayout.h"

#include <algorithm>

namespace {

constexpr std::size_t kNumbersPerLine = 6;
constexpr double kNumberLinePitch = 25;
constexpr double kNumberFontSize = 20;
constexpr double kRecordPitch = 54;
constexpr double kRecordGap = 10;
constexpr double kNoRecordsFontSize = 20;
constexpr const char* kSystemFont = "Arial";
constexpr engine::Size kPrizeFormSize{609, 300};
constexpr engine::Vec2 kPrizeFormCentre{335, 215.5};
constexpr int kPrizeFormZ = 10;

void setShown(const std::shared_ptr<engine::Node>& node, bool shown)
{
    if (node) node->setVisible(shown);
}

// "00001,00002,...": six numbers a line.
std::vector<std::string> numberLines(const std::vector<std::string>& numbers)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i % kNumbersPerLine == 0) {
            lines.emplace_back();
        } else {
            lines.back() += ',';
        }
        lines.back() += numbers[i];
    }
    return lines;
}

}  // namespace

void JiangquanduobaoLayer::getlotterydata(std::int64_t issueId)
{
    WebActivity::send(*this, WebEndpoints::jqdbstatus, {std::to_string(issueId)},
                      [](JiangquanduobaoLayer& panel, const FieldTable& reply) {
                          if (reply["issuccess"].asString() != "success") return;
                          // Into the store the panel holds now, a rebuild or not.
                          panel.lotterydataList.push_back(DuobaoDetails::fromReply(reply["result"]));
                      });
}

std::shared_ptr<engine::Node> JiangquanduobaoLayer::detailsLayer(DuobaoIssue::State state, const DuobaoIssue& issue)
{
    const auto found = std::find_if(lotterydataList.rbegin(), lotterydataList.rend(),
                                    [&issue](const DuobaoDetails& details) { return details.act_id == issue.id; });
    if (found == lotterydataList.rend()) {
        engine::logLine("JiangquanduobaoLayer: no draw details of issue " + std::to_string(issue.id) +
                        " yet; nothing opens");
        return nullptr;
    }
    const DuobaoDetails& details = *found;
    ScreenLayout layout(typeName(), layoutPath("duobao3"));
    auto back = layout.required<engine::ui::Button>("backbtn");
    auto waiting = layout.required("Lotteryfalse");
    auto drawn = layout.required("Lotterytrue");
    if (!layout.complete()) return nullptr;
    DuobaoIssueView::showOnPage(layout, issue);

    const bool isDrawn = state == DuobaoIssue::DRAWN;
    DuobaoIssueView::setText(layout, "fishscore", details.score_sum);
    DuobaoIssueView::setText(layout, "wealnum",
                             isDrawn ? details.welfare_num : "正在等待揭晓...（第" + details.next_no + "期）");
    DuobaoIssueView::setText(layout, "lucknum",
                             isDrawn ? DuobaoTexts::luckyNumber(details.lottery_num) : std::string("正在等待揭晓"));
    waiting->setVisible(!isDrawn);
    drawn->setVisible(isDrawn);
    // The winner's own texts lie below Lotterytrue; the page's joinnum comes first.
    ScreenLayout winner(typeName(), layoutPath("duobao3"), drawn);
    DuobaoIssueView::setText(winner, "luckuser", details.nickname);
    DuobaoIssueView::setText(winner, "joinnum", details.count);

    showJoined(layout, issue.status1 == 1, issue);
    const std::weak_ptr<engine::Node> page = layout.root();
    onClick(back, [page](JiangquanduobaoLayer&) {
        if (auto shown = page.lock()) shown->removeFromParent();
    });
    return layout.root();
}

void JiangquanduobaoLayer::getjqdbnum(std::int64_t issueId, std::shared_ptr<BusyIndicator> busy)
{
    // The chain holds the busy indicator; a panel gone drops it with the requests.
    auto chain = std::make_shared<DuobaoNumbersChain>(std::move(busy), numbersPress_.freeing([] {}));
    WebActivity::send(
        *this, WebEndpoints::userRecordPages, {userId(), std::to_string(issueId)},
        [issueId, chain](JiangquanduobaoLayer& panel, const FieldTable& reply) {
            panel.onPageCount(reply, issueId, chain);
        },
        {}, [chain] { chain->abandon(); });
}

void JiangquanduobaoLayer::onPageCount(const FieldTable& reply, std::int64_t issueId,
                                       const std::shared_ptr<DuobaoNumbersChain>& chain)
{
    if (reply["issuccess"].asString() != "success") {
        chain->abandon();
        return;
    }
    const std::size_t pages = DuobaoNumbersChain::pageCount(reply);
    if (pages == 0) engine::logLine("JiangquanduobaoLayer: issue " + std::to_string(issueId) + " has no numbers to show");
    chain->expect(pages);
    for (std::size_t page = 1; page <= pages; ++page) getjqdbnumT(issueId, chain, page);
}

void JiangquanduobaoLayer::getjqdbnumT(std::int64_t issueId, const std::shared_ptr<DuobaoNumbersChain>& chain,
                                       std::size_t page)
{
    // A refused page completes as one not accepted.
    const auto complete = [issueId, chain, page](JiangquanduobaoLayer& panel, DuobaoNumbersChain::Page result) {
        if (chain->complete(page, std::move(result))) panel.onNumbersDone(*chain, issueId);
    };
    WebActivity::send(
        *this, WebEndpoints::userRecordPage, {userId(), std::to_string(issueId), std::to_string(page)},
        [complete](JiangquanduobaoLayer& panel, const FieldTable& reply) {
            complete(panel, DuobaoNumbersChain::pageOf(reply));
        },
        {}, [complete](JiangquanduobaoLayer& panel) { complete(panel, {}); });
}

void JiangquanduobaoLayer::onNumbersDone(const DuobaoNumbersChain& chain, std::int64_t issueId)
{
    if (!chain.lastPageAccepted()) {
        engine::logLine("JiangquanduobaoLayer: the last page of numbers did not come; no popup");
        return;
    }
    DuobaonumList = chain.numbers();
    openNumbersPopup(issueId);
}

void JiangquanduobaoLayer::openNumbersPopup(std::int64_t issueId)
{
    ScreenLayout layout(typeName(), layoutPath("duobao4"));
    auto list = layout.required<engine::ui::ScrollView>("ListView");
    auto close = layout.optional<engine::ui::Button>("Button_1");
    if (!layout.complete()) return;
    DuobaoIssueView::setText(layout, "issuetext", DuobaoTexts::issueNumber(issueId));
    auto lines = numberLines(DuobaonumList);
    const std::size_t count = lines.size();
    BottomUpList::replace(*list, kNumberLinePitch, 0, count, [lines = std::move(lines)](std::size_t line) {
        auto label = engine::Label::createWithSystemFont(lines[line], kSystemFont, kNumberFontSize);
        label->setAnchorPoint({0, 0});
        return label;
    });
    openPopup(layout, "numbersPopup", close);
}

void JiangquanduobaoLayer::getmydatalist(std::shared_ptr<BusyIndicator> busy)
{
    // The winner rule compares with the player as the request went out.
    const std::int64_t player = playerNumber(PlayerField::USER_ID);
    WebActivity::Options options;
    options.busy = std::move(busy);
    WebActivity::send(*this, WebEndpoints::getAllrecord, {std::to_string(player)},
                      [player](JiangquanduobaoLayer& panel, const FieldTable& reply) {
                          if (reply["issuccess"].asString() == "success") {
                              std::vector<DuobaoRecord> records;
                              if (const auto rows = reply["result"]; rows.isList()) {
                                  for (const auto& row : rows) records.push_back(DuobaoRecord::fromReply(row));
                              }
                              panel.myalldatalist = std::move(records);
                          }
                          panel.openRecordsPopup(player);
                      },
                      std::move(options));
}

void JiangquanduobaoLayer::openRecordsPopup(std::int64_t player)
{
    ScreenLayout layout(typeName(), layoutPath("duobao6"));
    auto list = layout.required<engine::ui::ScrollView>("ScrollView_2");
    auto close = layout.required<engine::ui::Button>("Button_1");
    if (!layout.complete()) return;
    std::vector<DuobaoRecord> drawn;
    if (myalldatalist) {
        std::copy_if(myalldatalist->begin(), myalldatalist->end(), std::back_inserter(drawn),
                     [](const DuobaoRecord& record) { return record.lottery_num.has_value(); });
    }
    openPopup(layout, "recordsPopup", close);
    const auto size = layout.root()->getContentSize();
    if (drawn.empty()) {
        auto none = engine::Label::createWithSystemFont("暂时没有记录哦！", kSystemFont, kNoRecordsFontSize);
        none->setName("noRecords");
        none->setPosition(size.width / 2, size.height / 2);
        layout.root()->addChild(none);
    }
    const std::weak_ptr<engine::Node> content = layout.root();
    const std::weak_ptr<JiangquanduobaoLayer> weakPanel = self<JiangquanduobaoLayer>();
    const std::size_t rows = drawn.size();
    BottomUpList::replace(*list, kRecordPitch, kRecordGap, rows,
                          [weakPanel, content, player, drawn = std::move(drawn)](std::size_t row) {
                              const auto panel = weakPanel.lock();
                              return panel ? panel->createRecordRow(drawn[row], content, player) : nullptr;
                          });
}

std::shared_ptr<engine::Node> JiangquanduobaoLayer::createRecordRow(const DuobaoRecord& record,
                                                                    const std::weak_ptr<engine::Node>& popup,
                                                                    std::int64_t player)
{
    ScreenLayout layout(typeName(), layoutPath("duobao6-1"));
    auto open = layout.required<engine::ui::Button>("Button_1");
    if (!layout.complete()) return nullptr;
    DuobaoIssueView::setText(layout, "idtext", DuobaoTexts::issueNumber(record.act_id));
    DuobaoIssueView::setText(layout, "nametext", record.act_name);
    DuobaoIssueView::setText(layout, "lucknum", DuobaoTexts::luckyNumber(record.lottery_num.value_or(0)));
    DuobaoIssueView::setText(layout, "luckuser", record.nickname);
    DuobaoIssueView::setText(layout, "Text_7", "你参加了" + std::to_string(record.count) + "次");
    const bool won = record.isWonBy(player);
    setShown(layout.optional("gettip"), won && record.status1 == 0);
    setShown(layout.optional("ungettip"), won && record.status1 == 1);
    const bool toForm = record.awaitsPrizeForm(player);
    onClick(open, [toForm, popup, id = record.act_id](JiangquanduobaoLayer& panel) {
        // One issue's numbers at a time: the press waits for its chain.
        if (!toForm && !panel.numbersPress_.take()) return;
        auto busy = BusyIndicator::show();
        if (!toForm) {
            panel.getjqdbnum(id, std::move(busy));
        } else if (auto shown = popup.lock()) {
            panel.sendlotteryuserinfo(*shown, id);
        }
    });
    return layout.root();
}

void JiangquanduobaoLayer::sendlotteryuserinfo(engine::Node& recordsPopup, std::int64_t issueId)
{
    const auto address = WebActivity::address(WebEndpoints::jqdbgoodDetail, {userId(), std::to_string(issueId)});
    if (!address) return;
    auto form = engine::ui::WebView::create();
    form->setName("prizeForm");
    form->setScalesPageToFit(true);
    form->setContentSize(kPrizeFormSize);
    form->setAnchorPoint({0.5, 0.5});
    form->setPosition(kPrizeFormCentre);
    // The activity host's form page and nothing else: its links lead nowhere.
    form->setOnShouldStartLoading([page = *address](const std::shared_ptr<engine::ui::WebView>&, const std::string& url) {
        if (url == page) return true;
        engine::logLine("JiangquanduobaoLayer: the prize form does not open " + engine::Url::forLog(url));
        return false;
    });
    recordsPopup.addChild(form, kPrizeFormZ);
    form->loadURL(*address);
}
