/*
 * Holds the fixed table from which the hub builds its panels: each row pairs an activity code with
 * a name, a maker function, an optional tag and a depth. Rows without a depth get `kDefaultZ`, and
 * empty braces mean that no tag is set. Codes 104, 105 and 106 have no row, so selecting their
 * tabs leaves no panel showing.
 */
#include "src/PromotionsLayer/HubPanels.h"

#include "src/PromotionsLayer/ActivityCode.h"
#include "src/PromotionsLayer/collectgame/collectGameLayer.h"
#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"
#include "src/PromotionsLayer/investment/investmentPlanLayer.h"
#include "src/PromotionsLayer/onerecharge/OneRechargeLayer.h"
#include "src/PromotionsLayer/qianggou/XianliangQianggouLayer.h"
#include "src/PromotionsLayer/quanmin/QuanminsmallLayer.h"
#include "src/PromotionsLayer/sharereward/shareRewardLayer.h"
#include "src/PromotionsLayer/turntable/crazyTurntableLayer.h"
#include "src/PromotionsLayer/xunbaojijin/xunbaojijinLayer.h"

#include <array>

namespace {

// A panel's `create` may return a pointer to its own class, and such functions do not fit one
// pointer type; this wrapper converts the result to `BaseLayer`, so all makers share the `make`
// field.
template <class Panel>
std::shared_ptr<BaseLayer> makePanel()
{
    return Panel::create();
}

// In the order the hub creates them.
const std::array kMakers{
    HubPanelMaker{ActivityCode::RUSH_PURCHASE, "xianliangqiangLayer", &makePanel<XianliangQianggouLayer>, {}},
    HubPanelMaker{ActivityCode::LUCKY_BAG, "smallgamelayer", &makePanel<QuanminsmallLayer>, {}},
    HubPanelMaker{ActivityCode::ONE_YUAN, "oneRechargeLayer", &makePanel<OneRechargeLayer>, {}},
    HubPanelMaker{ActivityCode::TREASURE_DRAW, "JiangquanduobaoLayer", &makePanel<JiangquanduobaoLayer>, {},
                  JiangquanduobaoLayer::kHubZ},
    HubPanelMaker{ActivityCode::TREASURE_FUND, "xunbaojijinLayer", &makePanel<xunbaojijinLayer>, {}},
    HubPanelMaker{ActivityCode::LUCKY_WHEEL, "crazyTurntableLayer", &makePanel<crazyTurntableLayer>, {}},
    HubPanelMaker{ActivityCode::INVESTMENT_PLAN, "investmentPlanLayer", &makePanel<investmentPlanLayer>,
                  investmentPlanLayer::kTag},
    HubPanelMaker{ActivityCode::LUCKY_COLLECTION, "collectGameLayer", &makePanel<collectGameLayer>, {}},
    HubPanelMaker{ActivityCode::SHARE_REWARD, "shareRewardLayer", &makePanel<shareRewardLayer>, {}},
};

}  // namespace

std::span<const HubPanelMaker> hubPanelMakers() { return kMakers; }
