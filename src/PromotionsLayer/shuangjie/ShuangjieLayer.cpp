/*
 * Builds the intro page and wires its four buttons. Joining and the ranking add a new layer above
 * the intro, recharge goes to the host, and the prize page takes the intro's place until its back
 * button is pressed. intro_ is set once its layout has loaded, and the buttons that use it are
 * wired after that.
 */
#include "src/PromotionsLayer/shuangjie/ShuangjieLayer.h"

#include "engine/ui/Button.h"
#include "host/Host.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSheet.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieSport.h"
#include "src/PromotionsLayer/shuangjie/ShuangjiemainLayer.h"
#include "src/config/RechargePage.h"
#include "src/ui/screen/ScreenLayout.h"

namespace {

constexpr std::string_view kResourceFolder = "src/PromotionsLayer/res/shuangjiesport/";

}  // namespace

std::shared_ptr<ShuangjieLayer> ShuangjieLayer::create() { return open<ShuangjieLayer>(); }

ScreenResources ShuangjieLayer::resources() const
{
    // The ranking page opened from here draws its frames from this sheet and does not load it
    // itself.
    return ScreenResources().writableFolder(kResourceFolder).sheets({ShuangjieSheet::kSheet});
}

void ShuangjieLayer::init()
{
    ScreenLayout layout(typeName(), kIntroFile);
    auto join = layout.required<engine::ui::Button>("Button_5");
    auto recharge = layout.required<engine::ui::Button>("Button_6");
    auto prizes = layout.required<engine::ui::Button>("Button_7");
    auto ranking = layout.required<engine::ui::Button>("Button_8");
    // The host removes the page: a page without its buttons only shows.
    if (!layout.loaded()) return;
    intro_ = layout.root();
    intro_->setPosition(kContentPosition);
    addChild(intro_);
    onClick(join, &ShuangjieLayer::join);
    onClick(recharge, [](ShuangjieLayer&) { host::current().host_call_open_chongzhi_layer(RechargePage::DIAMONDS); });
    onClick(prizes, &ShuangjieLayer::showPrizes);
    onClick(ranking, [](ShuangjieLayer& page) { page.addChild(ShuangjieSport::create(), kOverContentZ); });
}

void ShuangjieLayer::join() { addChild(ShuangjiemainLayer::create(), kOverContentZ); }

// The intro is hidden as the last step, so a prize layout that fails to load leaves it visible and
// usable.
void ShuangjieLayer::showPrizes()
{
    ScreenLayout layout(typeName(), kPrizeFile);
    auto back = layout.required<engine::ui::Button>("Button_1");
    // Without its back button the prize page would hide the intro for good.
    if (!layout.complete()) return;
    prizes_ = layout.root();
    prizes_->setPosition(kContentPosition);
    addChild(prizes_, kOverContentZ);
    onClick(back, &ShuangjieLayer::hidePrizes);
    intro_->setVisible(false);
}

// Undoes showPrizes(): the prize page is removed and released, and a later press builds a new one.
void ShuangjieLayer::hidePrizes()
{
    if (prizes_) prizes_->removeFromParent();
    prizes_.reset();
    intro_->setVisible(true);
}
