/*
 * Shows one banner and sends the join command as soon as a touch begins on it, without waiting for
 * the release.
 */
#include "src/PromotionsLayer/QuanminsmallLayer.h"

#include "host/Host.h"
#include "src/PromotionsLayer/ActivityBanner.h"
#include "src/ui/screen/TouchArea.h"

std::shared_ptr<QuanminsmallLayer> QuanminsmallLayer::create() { return open<QuanminsmallLayer>(); }

void QuanminsmallLayer::init()
{
    // Subscribed so the reply reaches the open screens; none acts on it.
    host::current().registerCMDHandler(CMD::USERINFO_QMFD_JOINGAME);
    banner_ = ActivityBanner::make(kBannerFrame);
    addChild(banner_);
    TouchArea(self<QuanminsmallLayer>()).began(&QuanminsmallLayer::onBannerTouchBegan).addTo(*banner_);
}

bool QuanminsmallLayer::onBannerTouchBegan(const engine::Touch& touch)
{
    if (ActivityBanner::touches(*this, *banner_, touch)) {
        host::current().host_send_command(CMD::USERINFO_QMFD_JOINGAME, "");
    }
    // The touch is not claimed, hit or not; the banner has done its work at the begin.
    return false;
}
