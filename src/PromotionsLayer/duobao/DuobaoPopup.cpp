/*
 * Wraps a loaded layout in a named layer with a dim behind it and puts that on the panel, above
 * the pages. open() is the shared step; createRuleLayer() only loads its layout, checks it and
 * passes it on. The caller checks that the layout is complete before calling open().
 */
#include "src/PromotionsLayer/duobao/DuobaoPopup.h"

#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/ui/Button.h"
#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"
#include "src/ui/nodes/LayerEffects.h"
#include "src/ui/screen/ScreenLayout.h"

#include <cstdint>

namespace {

constexpr int kPopupZ = 100;
// Out of 255, so the dim is 80 percent opaque.
constexpr std::uint8_t kDimAlpha = 204;

}  // namespace

namespace DuobaoPopup {

std::shared_ptr<engine::Node> open(JiangquanduobaoLayer& panel, ScreenLayout& layout, std::string name,
                                   const std::shared_ptr<engine::ui::Button>& closeButton)
{
    auto popup = engine::Layer::create();
    popup->setName(std::move(name));
    setLayerShield(popup);
    // Added before the content, so that the content lies over the dim.
    popup->addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));
    layout.root()->setAnchorPoint({0.5, 0.5});
    layout.root()->setPosition(panel.gVisibleSize.width / 2, panel.gVisibleSize.height / 2);
    popup->addChild(layout.root());
    panel.addChild(popup, kPopupZ);
    // The close handler holds the popup weakly: it does not keep a removed popup alive, and a
    // press after the removal does nothing.
    const std::weak_ptr<engine::Node> weak = popup;
    panel.onClick(closeButton, [weak](JiangquanduobaoLayer&) {
        if (auto shown = weak.lock()) shown->removeFromParent();
    });
    return popup;
}

std::shared_ptr<engine::Node> createRuleLayer(JiangquanduobaoLayer& panel)
{
    ScreenLayout layout(panel.typeName(), JiangquanduobaoLayer::layoutPath("duobao5"));
    auto close = layout.required<engine::ui::Button>("Button_1");
    if (!layout.complete()) return nullptr;
    return open(panel, layout, "rulesPage", close);
}

}  // namespace DuobaoPopup
