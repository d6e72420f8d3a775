/*
 * Runs the fund panel from layout to purchase. init() finds the two buttons and adds the layout, a
 * request then asks which fund the player holds, and onFundReply() marks that fund and attaches
 * the click handlers. m_boughtFund links the reply to buy(): while it holds a value, no purchase
 * goes to the host.
 */
#include "src/PromotionsLayer/xunbaojijin/xunbaojijinLayer.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "host/Host.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/ScreenLayout.h"

namespace {

constexpr engine::Color3B kHeldTint{179, 179, 179};

}  // namespace

std::shared_ptr<xunbaojijinLayer> xunbaojijinLayer::create() { return open<xunbaojijinLayer>(); }

ScreenResources xunbaojijinLayer::resources() const
{
    return ScreenResources().writableFolder(kResourceFolder).sheets({kSheet});
}

void xunbaojijinLayer::init()
{
    ScreenLayout layout(typeName(), kLayoutFile);
    captain_ = layout.required<engine::ui::Button>("Button_1");
    noble_ = layout.required<engine::ui::Button>("Button_2");
    // Leaving here keeps xunbaojijincsb null, which stops the request later, so the reply handler
    // never meets a missing button.
    if (!layout.complete()) return;
    xunbaojijincsb = layout.root();
    addChild(xunbaojijincsb);
}

void xunbaojijinLayer::getxunbaojijin_info_from_url()
{
    if (!xunbaojijincsb) return;
    WebActivity::send(*this, WebEndpoints::fund, {std::to_string(playerNumber(PlayerField::USER_ID))},
                      &xunbaojijinLayer::onFundReply);
}

void xunbaojijinLayer::onFundReply(const FieldTable& reply)
{
    // Cleared first, so an answer that names no fund also drops one remembered from an earlier
    // reply.
    m_boughtFund.reset();
    // The answer "error" is the one that carries a held fund: its "result" is the fund's number as
    // text. "6" marks the captain fund and "7" the noble one; any other text marks neither but
    // still blocks buying.
    if (reply["issuccess"].asString() == "error") m_boughtFund = reply["result"].asString();
    if (m_boughtFund == std::to_string(kCaptain.kind)) markHeld(*captain_, *noble_);
    if (m_boughtFund == std::to_string(kNoble.kind)) markHeld(*noble_, *captain_);
    onClick(captain_, [](xunbaojijinLayer& panel) { panel.buy(kCaptain); });
    onClick(noble_, [](xunbaojijinLayer& panel) { panel.buy(kNoble); });
}

void xunbaojijinLayer::markHeld(engine::ui::Button& held, engine::ui::Button& other)
{
    other.setTouchEnabled(false);
    other.setBright(false);
    auto mark = engine::Sprite::createWithSpriteFrameName(kBoughtMark);
    mark->setName("boughtMark");
    // A child is placed from its parent's lower-left corner, so half the button's size centres the
    // mark.
    mark->setPosition(held.getContentSize().width / 2, held.getContentSize().height / 2);
    held.addChild(mark);
    held.setColor(kHeldTint);
}

void xunbaojijinLayer::buy(const Fund& fund) const
{
    // Once a fund is held, neither is sold again.
    if (m_boughtFund) return;
    host::current().host_call_promotions_purchase(std::string(fund.label), fund.price,
                                                  playerNumber(PlayerField::USER_ID), "1,2,3,4", fund.kind, "");
}
