/*
 * Writes an issue into a layout through one routine, show, that works from a table of node names,
 * so items and opened pages share the same steps. Its widgets are looked up as optional: a layout
 * that lacks one still gets the others.
 */
#include "src/PromotionsLayer/duobao/DuobaoIssueView.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/duobao/DuobaoIssue.h"
#include "src/PromotionsLayer/duobao/DuobaoTexts.h"
#include "src/ui/screen/ScreenLayout.h"

namespace {

constexpr const char* kScreen = "JiangquanduobaoLayer";

// The node names by role. Both tables below are filled by position, so a change in the member
// order must be carried over to them.
struct WidgetNames {
    const char* number;
    const char* name;
    const char* picture;
    const char* bar;
    const char* percent;
};
constexpr WidgetNames kItemNames{"idtext", "nametext", "jiangquan_icon00", "LoadingBar_1", "Loadingtext"};
constexpr WidgetNames kPageNames{"issuetext", "nametext", "picname", "Loading", "Loadingtext"};

void show(ScreenLayout& layout, const WidgetNames& names, const DuobaoIssue& issue)
{
    using DuobaoIssueView::setText;
    setText(layout, names.number, DuobaoTexts::issueNumber(issue.id));
    setText(layout, names.name, issue.name);
    // Worked out once, so the text and the bar show the same whole percent.
    const auto progress = issue.progress();
    setText(layout, names.percent, DuobaoTexts::percent(progress));
    if (auto bar = layout.optional<engine::ui::LoadingBar>(names.bar)) bar->setPercent(static_cast<double>(progress));
    auto picture = layout.optional<engine::ui::ImageView>(names.picture);
    if (!picture) return;
    // Otherwise the layout's own picture stays as the placeholder.
    if (auto path = issue.picturePath(kScreen)) picture->loadTexture(*path);
}

}  // namespace

namespace DuobaoIssueView {

void setText(ScreenLayout& layout, std::string_view name, const std::string& value)
{
    if (auto text = layout.optional<engine::ui::Text>(name)) text->setString(value);
}

// For click handlers that outlive the building of the page: they hold the label weakly, and lock
// keeps it alive just for this call.
void setText(const std::weak_ptr<engine::ui::Text>& text, const std::string& value)
{
    if (const auto shown = text.lock()) shown->setString(value);
}

void showOnItem(ScreenLayout& layout, const DuobaoIssue& issue) { show(layout, kItemNames, issue); }

void showOnPage(ScreenLayout& layout, const DuobaoIssue& issue)
{
    show(layout, kPageNames, issue);
    // Taken before all: 30 of 100 places reads "30/100".
    setText(layout, "joinnum", std::to_string(issue.nownum) + "/" + std::to_string(issue.allnum));
}

}  // namespace DuobaoIssueView
