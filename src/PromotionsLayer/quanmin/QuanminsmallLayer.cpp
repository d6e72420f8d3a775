/*
 * Shows one banner and sends an empty join request as soon as a touch begins on it.
 */
#include "src/PromotionsLayer/quanmin/QuanminsmallLayer.h"

#include "src/PromotionsLayer/ActivityBanner.h"
#include "src/ui/screen/TouchArea.h"

std::shared_ptr<QuanminsmallLayer> QuanminsmallLayer::create() { return open<QuanminsmallLayer>(); }

ScreenReplies QuanminsmallLayer::replies()
{
    return ScreenReplies::of<QuanminsmallLayer>().subscribeWithHostOnly(CMD::USERINFO_QMFD_JOINGAME);
}

void QuanminsmallLayer::init()
{
    banner_ = ActivityBanner::make(kBannerFrame);
    addChild(banner_);
    TouchArea(self<QuanminsmallLayer>()).began(&QuanminsmallLayer::onBannerTouchBegan).addTo(*banner_);
}

bool QuanminsmallLayer::onBannerTouchBegan(const engine::Touch& touch)
{
    if (ActivityBanner::touches(*this, *banner_, touch)) {
        joins_.sendEmpty(*this, {});
    }
    // Hit or miss, the result is the same. No handler for the touch's end is registered, so the
    // whole job is done above.
    return false;
}
