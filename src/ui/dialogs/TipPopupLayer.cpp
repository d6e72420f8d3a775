/*
 * Builds the popup from its layout file: a dim first, then the panel centred over it, with every
 * button found leading to the same close(). Without the layout only the dim goes up and a close is
 * scheduled.
 */
#include "src/ui/dialogs/TipPopupLayer.h"

#include "engine/LayerColor.h"
#include "src/ui/screen/ScreenLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kLayoutFile = "res/common/commonTipsLayer.csb";

}  // namespace

std::shared_ptr<TipPopupLayer> TipPopupLayer::create()
{
    return open<TipPopupLayer>();
}

void TipPopupLayer::init()
{
    addChild(engine::LayerColor::create({0, 0, 0, kDimAlpha}));

    ScreenLayout layout(typeName(), kLayoutFile);
    if (!layout.loaded()) {
        // Modal with no button would trap the player: close as the close
        // button would, at the next frame.
        scheduleOnce(bind(&TipPopupLayer::close), 0);
        return;
    }
    layout.root()->setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
    addChild(layout.root());

    text_tipsContent = layout.optional<engine::ui::Text>("tipsText");
    btn_left = layout.optional<engine::ui::Button>("Button_2");
    btn_right = layout.optional<engine::ui::Button>("Button_3");
    // With cancel hidden, confirm alone takes x 0 in its parent's coordinates.
    if (btn_left) btn_left->setPositionX(0);
    if (btn_right) btn_right->setVisible(false);
    // onClick skips a null widget, so a button missing from the layout needs no check here.
    for (const auto& button : {btn_left, btn_right, layout.optional<engine::ui::Button>("Button_1")}) {
        onClick(button, &TipPopupLayer::close);
    }
}
