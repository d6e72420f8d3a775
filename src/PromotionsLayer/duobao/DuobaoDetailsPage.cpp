/*
 * Builds the details page of one issue from the issue itself and the details record the panel
 * holds under the same id. The page is filled, switched between its waiting and drawn parts, and
 * returned without being attached. Panel and issue are held by reference, so both must live until
 * detailsLayer returns; the back press keeps neither.
 */
#include "src/PromotionsLayer/duobao/DuobaoDetailsPage.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "src/PromotionsLayer/duobao/DuobaoDetails.h"
#include "src/PromotionsLayer/duobao/DuobaoIssueView.h"
#include "src/PromotionsLayer/duobao/DuobaoJoinPage.h"
#include "src/PromotionsLayer/duobao/DuobaoTexts.h"
#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"
#include "src/ui/screen/ScreenLayout.h"

#include <algorithm>
#include <string>

std::shared_ptr<engine::Node> DuobaoDetailsPage::detailsLayer()
{
    const auto& known = panel_.lotterydataList;
    // Searched from the back, so of several records with this act_id the last one in the list
    // counts.
    const auto found = std::find_if(known.rbegin(), known.rend(),
                                    [this](const DuobaoDetails& details) { return details.act_id == issue_.id; });
    if (found == known.rend()) {
        engine::logLine("JiangquanduobaoLayer: no draw details of issue " + std::to_string(issue_.id) +
                        " yet; nothing opens");
        return nullptr;
    }
    const DuobaoDetails& details = *found;
    const auto file = JiangquanduobaoLayer::layoutPath("duobao3");
    ScreenLayout layout(panel_.typeName(), file);
    auto back = layout.required<engine::ui::Button>("backbtn");
    auto waiting = layout.required("Lotteryfalse");
    auto drawn = layout.required("Lotterytrue");
    if (!layout.complete()) return nullptr;
    DuobaoIssueView::showOnPage(layout, issue_);

    const bool isDrawn = state_ == DuobaoIssue::DRAWN;
    DuobaoIssueView::setText(layout, "fishscore", details.score_sum);
    DuobaoIssueView::setText(layout, "wealnum",
                             isDrawn ? details.welfare_num : "正在等待揭晓...（第" + details.next_no + "期）");
    DuobaoIssueView::setText(layout, "lucknum",
                             isDrawn ? DuobaoTexts::luckyNumber(details.lottery_num) : std::string("正在等待揭晓"));
    waiting->setVisible(!isDrawn);
    drawn->setVisible(isDrawn);
    // The winner's own texts lie below Lotterytrue; the page's joinnum comes first.
    ScreenLayout winner(panel_.typeName(), file, drawn);
    // Written in either state; while the issue waits for its draw, the hidden Lotterytrue keeps
    // both texts out of sight.
    DuobaoIssueView::setText(winner, "luckuser", details.nickname);
    DuobaoIssueView::setText(winner, "joinnum", details.count);

    // Whether the player joined is read from status1 and not from state_, because a full or drawn
    // issue reports FULL or DRAWN even when the player has entries in it.
    DuobaoJoinPage::showJoined(panel_, layout, issue_.status1 == 1, issue_);
    // The back button lies inside the page, so its press holds the page weakly; a strong pointer
    // could keep the page alive after its removal.
    const std::weak_ptr<engine::Node> page = layout.root();
    panel_.onClick(back, [page](JiangquanduobaoLayer&) {
        if (auto shown = page.lock()) shown->removeFromParent();
    });
    return layout.root();
}
