/*
 * Builds the panel's main page out of its issue list: the page goes on the panel first, its two
 * buttons are wired, then one item per listed issue is placed on it in list order. The page and
 * its items report presses to the panel, which decides what opens. The countdown texts are
 * collected last, so countdown() has something to show only after createmain() has returned a
 * page.
 */
#include "src/PromotionsLayer/duobao/DuobaoMainPage.h"

#include "engine/ui/Button.h"
#include "src/PromotionsLayer/duobao/DuobaoIssueView.h"
#include "src/PromotionsLayer/duobao/DuobaoPopup.h"
#include "src/ui/screen/ScreenLayout.h"
#include "src/ui/web/BusyIndicator.h"

#include <string>

namespace {

constexpr int kMainPageZ = 20;
constexpr double kFirstItemX = 165;
// Item i stands at 165 + 270 * i: the first three at x = 165, 435 and 705.
constexpr double kItemPitch = 270;
constexpr double kItemY = 230;

}  // namespace

std::shared_ptr<engine::Node> DuobaoMainPage::createmain()
{
    ScreenLayout layout(panel_.typeName(), JiangquanduobaoLayer::layoutPath("duobao1"));
    auto rules = layout.required<engine::ui::Button>("Button_3");
    auto records = layout.required<engine::ui::Button>("Button_4");
    if (!layout.complete()) return nullptr;
    auto page = layout.root();
    panel_.addChild(page, kMainPageZ);
    panel_.onClick(rules, [](JiangquanduobaoLayer& panel) { DuobaoPopup::createRuleLayer(panel); });
    panel_.onClick(records, [](JiangquanduobaoLayer& panel) { panel.getmydatalist(BusyIndicator::show()); });

    panel_.lotterydataList.clear();
    const auto& issues = panel_.DuobaoDataList;
    for (std::size_t i = 0; i < issues.size(); ++i) {
        const DuobaoIssue& issue = issues[i];
        panel_.getlotterydata(issue.id);
        auto item = createduobaoitem(issue.state(), issue);
        // An item that could not be built leaves a gap, since the place comes from the index:
        // without item 1, item 2 still stands at 705.
        if (!item) continue;
        item->setPosition(kFirstItemX + kItemPitch * static_cast<double>(i), kItemY);
        page->addChild(item);
    }
    countdown_ = JiangquanduobaoLayer::CountdownPage::of(layout);
    return page;
}

std::shared_ptr<engine::Node> DuobaoMainPage::createduobaoitem(DuobaoIssue::State state, const DuobaoIssue& issue)
{
    // The state's number picks the item's layout, so each state's enum value is tied to a layout
    // name.
    ScreenLayout layout(panel_.typeName(),
                        JiangquanduobaoLayer::layoutPath("duobao1-" + std::to_string(static_cast<int>(state))));
    auto open = layout.required<engine::ui::Button>("Button_1");
    if (!layout.complete()) return nullptr;
    DuobaoIssueView::showOnItem(layout, issue);
    // The id is copied, not the issue: `issue` refers into DuobaoDataList, which each successful
    // list reply clears.
    panel_.onClick(open, [id = issue.id, state](JiangquanduobaoLayer& panel) { panel.openIssue(id, state); });
    return layout.root();
}
