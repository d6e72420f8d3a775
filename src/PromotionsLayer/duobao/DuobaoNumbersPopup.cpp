/*
 * Shows a list of numbers in a scroll list inside a modal popup. The numbers are first joined into
 * lines of text, then the list gets a builder that makes one label per line, and last the filled
 * layout is handed to DuobaoPopup. Nothing opens when the layout is incomplete.
 */
#include "src/PromotionsLayer/duobao/DuobaoNumbersPopup.h"

#include "engine/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "src/PromotionsLayer/duobao/BottomUpList.h"
#include "src/PromotionsLayer/duobao/DuobaoIssueView.h"
#include "src/PromotionsLayer/duobao/DuobaoPopup.h"
#include "src/PromotionsLayer/duobao/DuobaoTexts.h"
#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"
#include "src/ui/screen/ScreenLayout.h"

namespace {

constexpr std::size_t kNumbersPerLine = 6;
constexpr double kNumberLinePitch = 25;
constexpr double kNumberFontSize = 20;

// "00001,00002,...": six numbers a line.
std::vector<std::string> numberLines(const std::vector<std::string>& numbers)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Indexes 0, 6, 12 and so on begin a line, and the others put a comma before themselves.
        // Fourteen numbers give lines of 6, 6 and 2, and an empty list gives no line.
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

namespace DuobaoNumbersPopup {

void openNumbersPopup(JiangquanduobaoLayer& panel, std::int64_t issueId, const std::vector<std::string>& numbers)
{
    ScreenLayout layout(panel.typeName(), JiangquanduobaoLayer::layoutPath("duobao4"));
    auto list = layout.required<engine::ui::ScrollView>("ListView");
    auto close = layout.optional<engine::ui::Button>("Button_1");
    if (!layout.complete()) return;
    DuobaoIssueView::setText(layout, "issuetext", DuobaoTexts::issueNumber(issueId));
    auto lines = numberLines(numbers);
    // Taken before the call below: arguments are evaluated in no fixed order, so a size read there
    // could come after `lines` was moved from.
    const std::size_t count = lines.size();
    BottomUpList::replace(*list, kNumberLinePitch, 0, count, [lines = std::move(lines)](std::size_t line) {
        auto label = engine::Label::createWithSystemFont(lines[line], JiangquanduobaoLayer::kSystemFont,
                                                         kNumberFontSize);
        label->setAnchorPoint({0, 0});
        return label;
    });
    DuobaoPopup::open(panel, layout, "numbersPopup", close);
}

}  // namespace DuobaoNumbersPopup
