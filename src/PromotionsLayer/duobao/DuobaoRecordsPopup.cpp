/*
 * Lists the drawn records kept on the panel, one row each, and decides per row where its button
 * leads. openRecordsPopup() filters the records, opens the popup and hands the list a row builder;
 * createRecordRow() fills a row and wires its press. The press either starts the panel's request
 * for the issue's numbers or calls sendlotteryuserinfo(), which lays a web view over the records.
 * The row builder carries copies and weak pointers, so it does not depend on this object outliving
 * the call.
 */
#include "src/PromotionsLayer/duobao/DuobaoRecordsPopup.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"
#include "src/PromotionsLayer/duobao/BottomUpList.h"
#include "src/PromotionsLayer/duobao/DuobaoIssueView.h"
#include "src/PromotionsLayer/duobao/DuobaoPopup.h"
#include "src/PromotionsLayer/duobao/DuobaoRecord.h"
#include "src/PromotionsLayer/duobao/DuobaoTexts.h"
#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/web/BusyIndicator.h"
#include "src/ui/web/WebActivityRequest.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr double kRecordPitch = 54;
constexpr double kRecordGap = 10;
constexpr double kNoRecordsFontSize = 20;
constexpr engine::Size kPrizeFormSize{609, 300};
constexpr engine::Vec2 kPrizeFormCentre{335, 215.5};
constexpr int kPrizeFormZ = 10;

void setShown(const std::shared_ptr<engine::Node>& node, bool shown)
{
    // Takes null, because the tips it is used for are optional in the layout.
    if (node) node->setVisible(shown);
}

}  // namespace

void DuobaoRecordsPopup::openRecordsPopup()
{
    ScreenLayout layout(panel_.typeName(), JiangquanduobaoLayer::layoutPath("duobao6"));
    auto list = layout.required<engine::ui::ScrollView>("ScrollView_2");
    auto close = layout.required<engine::ui::Button>("Button_1");
    if (!layout.complete()) return;
    std::vector<DuobaoRecord> drawn;
    // The panel may hold no record list at all; `drawn` then stays empty, and the popup opens with
    // the "no records" text.
    if (const auto& records = panel_.myalldatalist) {
        std::copy_if(records->begin(), records->end(), std::back_inserter(drawn),
                     [](const DuobaoRecord& record) { return record.lottery_num.has_value(); });
    }
    DuobaoPopup::open(panel_, layout, "recordsPopup", close);
    const auto size = layout.root()->getContentSize();
    if (drawn.empty()) {
        auto none = engine::Label::createWithSystemFont("暂时没有记录哦！", JiangquanduobaoLayer::kSystemFont,
                                                        kNoRecordsFontSize);
        none->setName("noRecords");
        none->setPosition(size.width / 2, size.height / 2);
        layout.root()->addChild(none);
    }
    // Weak, so that the row builder and the rows' handlers keep neither the popup's content nor
    // the panel alive.
    const std::weak_ptr<engine::Node> content = layout.root();
    const std::weak_ptr<JiangquanduobaoLayer> weakPanel = panel_.self<JiangquanduobaoLayer>();
    // Read before `drawn` moves into the builder; within the call itself the move could come
    // first.
    const std::size_t rows = drawn.size();
    BottomUpList::replace(*list, kRecordPitch, kRecordGap, rows,
                          [weakPanel, content, player = player_, drawn = std::move(drawn)](std::size_t row) {
                              const auto panel = weakPanel.lock();
                              return panel ? createRecordRow(*panel, drawn[row], content, player) : nullptr;
                          });
}

// Static, with all it needs passed in: the list's builder calls it without a DuobaoRecordsPopup.
std::shared_ptr<engine::Node> DuobaoRecordsPopup::createRecordRow(JiangquanduobaoLayer& panel,
                                                                  const DuobaoRecord& record,
                                                                  const std::weak_ptr<engine::Node>& popup,
                                                                  std::int64_t player)
{
    ScreenLayout layout(panel.typeName(), JiangquanduobaoLayer::layoutPath("duobao6-1"));
    auto open = layout.required<engine::ui::Button>("Button_1");
    if (!layout.complete()) return nullptr;
    DuobaoIssueView::setText(layout, "idtext", DuobaoTexts::issueNumber(record.act_id));
    DuobaoIssueView::setText(layout, "nametext", record.act_name);
    // The fallback 0 goes unused for rows from openRecordsPopup(), which lets through only records
    // with a number.
    DuobaoIssueView::setText(layout, "lucknum", DuobaoTexts::luckyNumber(record.lottery_num.value_or(0)));
    DuobaoIssueView::setText(layout, "luckuser", record.nickname);
    DuobaoIssueView::setText(layout, "Text_7", "你参加了" + std::to_string(record.count) + "次");
    const bool won = record.isWonBy(player);
    // For the winner, status1 0 shows "gettip" and 1 shows "ungettip". Another value, or another
    // player's win, shows neither.
    setShown(layout.optional("gettip"), won && record.status1 == 0);
    setShown(layout.optional("ungettip"), won && record.status1 == 1);
    // Settled when the row is built and copied into the handler: a row that led to the form still
    // does after the form is sent, until the rows are built anew.
    const bool toForm = record.awaitsPrizeForm(player);
    panel.onClick(open, [toForm, popup, id = record.act_id](JiangquanduobaoLayer& owner) {
        // One issue's numbers at a time: the press waits for its chain.
        if (!toForm && !owner.numbersPress_.take()) return;
        // On the way to the numbers the indicator is handed to getjqdbnum(). On the way to the
        // form this reference ends with the handler, so it does not wait for the page to load.
        auto busy = BusyIndicator::show();
        if (!toForm) {
            owner.getjqdbnum(id, std::move(busy));
        } else if (auto shown = popup.lock()) {
            // `popup` is the layout's content, not the layer around it. If it is gone, the press
            // does nothing.
            sendlotteryuserinfo(*shown, id);
        }
    });
    return layout.root();
}

// Puts the form on the popup's content, so the form's place is in that content's coordinates and
// it goes when the popup goes.
void DuobaoRecordsPopup::sendlotteryuserinfo(engine::Node& recordsPopup, std::int64_t issueId)
{
    const auto address =
        WebActivity::address(WebEndpoints::jqdbgoodDetail, {JiangquanduobaoLayer::userId(), std::to_string(issueId)});
    // Without an address there is nothing to load, so no empty web view is left over the records.
    if (!address) return;
    auto form = engine::ui::WebView::create();
    form->setName("prizeForm");
    form->setScalesPageToFit(true);
    form->setContentSize(kPrizeFormSize);
    form->setAnchorPoint({0.5, 0.5});
    form->setPosition(kPrizeFormCentre);
    // The activity host's form page and nothing else: its links lead nowhere.
    form->setOnShouldStartLoading([page = *address](const std::shared_ptr<engine::ui::WebView>&, const std::string& url) {
        // The whole address must match: the same page with another query or a fragment is refused
        // too. The address is copied into the handler because the local one ends with this method.
        if (url == page) return true;
        engine::logLine("JiangquanduobaoLayer: the prize form does not open " + engine::Url::forLog(url));
        return false;
    });
    recordsPopup.addChild(form, kPrizeFormZ);
    // Loaded last, so that the check above is in place for the first load as well.
    form->loadURL(*address);
}
