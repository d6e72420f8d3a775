#include "src/backpack/BackpackNotice.h"

#include "src/ui/tipsDialog/tipsDialogLayer.h"

namespace {

constexpr int kNoticeZOrder = 1000;
constexpr int kNoticeType = 0;

}  // namespace

void showBackpackNotice(const std::shared_ptr<engine::Node>& parent, const std::string& text)
{
    if (!parent) return;
    auto notice = tipsDialogLayer::create();
    parent->addChild(notice, kNoticeZOrder);
    notice->setClickConfirmType(kNoticeType);
    notice->setOnlyConfirmButton();
    notice->setTipsContent(text);
}
