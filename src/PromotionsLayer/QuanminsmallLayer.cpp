#include "src/PromotionsLayer/QuanminsmallLayer.h"

#include "engine/TouchListener.h"
#include "src/PromotionsLayer/ActivityBanner.h"

std::shared_ptr<QuanminsmallLayer> QuanminsmallLayer::create() { return open<QuanminsmallLayer>(); }

ScreenReplies QuanminsmallLayer::replies()
{
    return ScreenReplies::of<QuanminsmallLayer>().subscribeWithHostOnly(CMD::USERINFO_QMFD_JOINGAME);
}

void QuanminsmallLayer::init()
{
    banner_ = ActivityBanner::make(kBannerFrame);
    addChild(banner_);
    banner_->addTouchListener(engine::TouchListener::forwardingTo(
        self<QuanminsmallLayer>(), &QuanminsmallLayer::onBannerTouchBegan, &QuanminsmallLayer::ignoreTouch,
        &QuanminsmallLayer::ignoreTouch, &QuanminsmallLayer::ignoreTouch));
}

bool QuanminsmallLayer::onBannerTouchBegan(const engine::Touch& touch)
{
    if (ActivityBanner::touches(*this, *banner_, touch)) {
        joins_.sendEmpty(*this, {});
    }
    return false;
}
