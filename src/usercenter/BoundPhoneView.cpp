/*
 * Shows the masked number in a view that hides the center's main panel while it is up. open loads
 * the sprite sheet and leaves the rest to build, which attaches the view and hides the panel; back
 * shows the panel again and closes the view.
 */
#include "src/usercenter/BoundPhoneView.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/usercenter/UserCenterLayer.h"

namespace {

constexpr const char* kBoundViewLayout = "src/usercenter/res/JieBangLayer.csb";
constexpr int kBoundViewZOrder = 21;

}  // namespace

BoundPhoneView::BoundPhoneView(const std::shared_ptr<UserCenterLayer>& center, std::shared_ptr<engine::Node> root,
                               std::string maskedNumber)
    : UserCenterPage(center, std::move(root)), maskedNumber_(std::move(maskedNumber))
{
}

std::shared_ptr<BoundPhoneView> BoundPhoneView::open(const std::shared_ptr<UserCenterLayer>& center,
                                                     std::string maskedNumber)
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile(UserCenterLayer::kPhoneSheet);
    return make<BoundPhoneView>(center, kBoundViewLayout, std::move(maskedNumber));
}

bool BoundPhoneView::build(ScreenLayout& layout)
{
    auto labelfont = layout.required<engine::ui::Text>("labelfont");
    auto fanhuibtn = layout.required<engine::ui::Button>("fanhuibtn");
    auto owner = center();
    // Tested before anything is attached or hidden, so a failed build leaves the main panel as it
    // was.
    if (!layout.complete() || !owner) return false;
    owner->addChild(root(), kBoundViewZOrder, UserCenterLayer::TAG::DEBANGDINGSHOUJILAYER);
    labelfont->setString(maskedNumber_);
    owner->layer_userlayer->setVisible(false);
    onClick(fanhuibtn, &BoundPhoneView::back);
    return true;
}

void BoundPhoneView::back()
{
    // The center may be gone by now; the view then only closes itself.
    if (auto owner = center()) owner->layer_userlayer->setVisible(true);
    close();
}
