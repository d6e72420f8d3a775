/*
 * Creates a tips dialog, attaches it to the given parent at z-order 1000, and only then sets its
 * type, button and text.
 */
#include "src/backpack/BackpackNotice.h"

#include "src/ui/tipsDialog/tipsDialogLayer.h"

namespace {

constexpr int kNoticeZOrder = 1000;
constexpr int kNoticeType = 0;

}  // namespace

void showBackpackNotice(engine::Node& parent, const std::string& text)
{
    auto notice = tipsDialogLayer::create();
    parent.addChild(notice, kNoticeZOrder);
    notice->setClickConfirmType(kNoticeType);
    notice->setOnlyConfirmButton();
    notice->setTipsContent(text);
}
