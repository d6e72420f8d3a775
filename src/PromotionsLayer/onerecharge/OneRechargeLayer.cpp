/*
 * Turns a touch on the banner into a purchase check with the web activity server. The hit test
 * runs when the touch begins, the request goes out when it ends, and the reply leads either to a
 * notice or to the host's purchase.
 */
#include "src/PromotionsLayer/onerecharge/OneRechargeLayer.h"

#include "host/Host.h"
#include "src/PromotionsLayer/ActivityBanner.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/screen/TouchArea.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/Notice.h"

namespace {

constexpr int kOneYuanPurchaseKind = 8;

}  // namespace

std::shared_ptr<OneRechargeLayer> OneRechargeLayer::create() { return open<OneRechargeLayer>(); }

void OneRechargeLayer::init()
{
    banner_ = ActivityBanner::make(kBannerFrame);
    addChild(banner_);
    TouchArea(self<OneRechargeLayer>())
        .began(&OneRechargeLayer::onBannerTouchBegan)
        .ended(&OneRechargeLayer::OneUrlReq)
        .swallowing()
        .addTo(*banner_);
}

bool OneRechargeLayer::onBannerTouchBegan(const engine::Touch& touch)
{
    return ActivityBanner::touches(*this, *banner_, touch);
}

void OneRechargeLayer::OneUrlReq()
{
    // The press is held until one of the two callbacks wrapped by freeing runs. The second does
    // nothing else, but without it a request that never reaches onOfferReply would leave the press
    // taken.
    if (!offerPress_.take()) return;
    WebActivity::send(*this, WebEndpoints::oneshop, {std::to_string(playerNumber(PlayerField::USER_ID))},
                      offerPress_.freeing(&OneRechargeLayer::onOfferReply), {}, offerPress_.freeing([] {}));
}

void OneRechargeLayer::onOfferReply(const FieldTable& reply)
{
    if (reply["issuccess"].asString() != "success") {
        showNotice(*this, "您已购买一元充值!");
        return;
    }
    // The purchase starts before the hub is removed, since the removal may release this panel.
    host::current().host_call_promotions_purchase("1元超值抢购", 1, playerNumber(PlayerField::USER_ID), "1,2,3,4",
                                                  kOneYuanPurchaseKind, "");
    // Closes the hub, and this panel with it.
    if (auto hub = getParent()) hub->removeFromParent();
}
