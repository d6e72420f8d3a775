/*
 * Builds the page where the player picks a number of entries and joins an issue. The chosen number
 * lives in one DuobaoEntryCount shared by the step buttons and both join buttons, so a join sends
 * the number the steps have reached. The presses capture copies, shared or weak pointers and
 * receive the panel as an argument, so they do not depend on this object. showJoined takes its
 * panel and issue as arguments because the details page uses it too.
 */
#include "src/PromotionsLayer/duobao/DuobaoJoinPage.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/duobao/DuobaoEntryCount.h"
#include "src/PromotionsLayer/duobao/DuobaoIssueView.h"
#include "src/PromotionsLayer/duobao/DuobaoTexts.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/web/BusyIndicator.h"

#include <array>
#include <string>

namespace {

// The entry-count buttons of the join page and their steps.
struct EntryStep {
    const char* button;
    std::int64_t by;
};
// A step applies whole or not at all. With 30 places left and a count of 1, "tenbtn" leads to 11
// and 21 and then does nothing, as 31 would be too many; "fiftybtn" does nothing from the start.
constexpr std::array kEntrySteps{EntryStep{"addbtn", 1},     EntryStep{"fivebtn", 5},       EntryStep{"tenbtn", 10},
                                 EntryStep{"fiftybtn", 50}, EntryStep{"hundredbtn", 100}, EntryStep{"subbtn", -1}};

// Shown, or hidden and not touchable.
void showOrHide(const std::shared_ptr<engine::ui::Button>& button, bool shown)
{
    // Null is accepted because the callers pass optional lookups straight in.
    if (!button) return;
    button->setVisible(shown);
    button->setTouchEnabled(shown);
}

}  // namespace

std::shared_ptr<engine::Node> DuobaoJoinPage::joinDuobaoLayer()
{
    ScreenLayout layout(panel_.typeName(), JiangquanduobaoLayer::layoutPath("duobao2"));
    auto back = layout.required<engine::ui::Button>("backbtn");
    if (!layout.complete()) return nullptr;
    DuobaoIssueView::showOnPage(layout, issue_);
    showJoined(panel_, layout, state_ == DuobaoIssue::JOINED, issue_);
    fillJoinControls(layout);
    panel_.onClick(back, &JiangquanduobaoLayer::backToMain);
    countdown_ = JiangquanduobaoLayer::CountdownPage::of(layout);
    return layout.root();
}

void DuobaoJoinPage::fillJoinControls(ScreenLayout& layout)
{
    using DuobaoIssueView::setText;
    const std::int64_t prize = issue_.prize;
    auto count = std::make_shared<DuobaoEntryCount>(issue_.placesLeft());
    // Held weakly because the handlers below belong to buttons of the same page as these labels.
    std::weak_ptr<engine::ui::Text> timetext = layout.optional<engine::ui::Text>("timetext");
    std::weak_ptr<engine::ui::Text> lotterytext = layout.optional<engine::ui::Text>("lotterytext");
    setText(timetext, std::to_string(count->count()));
    // The count starts at 1, so the first total is the price of a single entry.
    setText(lotterytext, std::to_string(prize));
    setText(layout, "lotterytips", "（每次消耗" + std::to_string(prize) + "碎片）");

    const std::string frame = "jiangquansuipian_" + std::to_string(issue_.type) + ".png";
    if (auto kind = layout.optional<engine::Sprite>("suipiantype")) {
        // The frame name is built from the reply's type, 2 giving "jiangquansuipian_2.png", so the
        // frame is looked for before it is set.
        if (engine::Director::get().spriteFrames().hasFrame(frame)) {
            kind->setSpriteFrame(frame);
        } else {
            engine::logLine("JiangquanduobaoLayer: no ticket icon \"" + frame + "\"; the page keeps its own");
        }
    }

    for (const auto& step : kEntrySteps) {
        panel_.onClick(layout.optional<engine::ui::Button>(step.button),
                       [count, by = step.by, prize, timetext, lotterytext](JiangquanduobaoLayer&) {
                           // A refused step leaves before the labels are written, so count and
                           // cost stay in agreement; at a price of 3, a count of 11 shows 33.
                           if (!count->step(by)) return;
                           setText(timetext, std::to_string(count->count()));
                           setText(lotterytext, std::to_string(prize * count->count()));
                       });
    }

    // The two buttons are never shown together, and both send the same request; whether the player
    // has joined decides which one is seen.
    const bool joined = state_ == DuobaoIssue::JOINED;
    auto join = layout.optional<engine::ui::Button>("joinbtn");
    auto again = layout.optional<engine::ui::Button>("Appendbtn");
    showOrHide(join, !joined);
    showOrHide(again, joined);
    // The count is read at the moment of the press, through the shared pointer, while the id is
    // copied when the page is built.
    const auto sendJoin = [count, id = issue_.id](JiangquanduobaoLayer& panel) { panel.joinjqdb(count->count(), id); };
    panel_.onClick(join, sendJoin);
    panel_.onClick(again, sendJoin);
}

void DuobaoJoinPage::showJoined(JiangquanduobaoLayer& panel, ScreenLayout& layout, bool joined,
                                const DuobaoIssue& issue)
{
    if (auto notJoined = layout.optional("nojointext")) notJoined->setVisible(!joined);
    auto record = layout.optional<engine::ui::Text>("Recordtext");
    if (record) {
        record->setVisible(joined);
        // The text is written just for a player who has joined; otherwise the label is hidden and
        // keeps its old string.
        if (joined) record->setString(DuobaoTexts::joinedTimes(issue.count));
    }
    auto numbers = layout.optional<engine::ui::Button>("Recordbtn");
    showOrHide(numbers, joined);
    // The id is copied, so the press does not need the issue to live on, and the busy indicator is
    // created at the press and handed to the request.
    panel.onClick(numbers,
                  [id = issue.id](JiangquanduobaoLayer& owner) { owner.getjqdbnum(id, BusyIndicator::show()); });
}
