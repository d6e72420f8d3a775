/*
 * Builds a popup, puts a text label on it and attaches it to a screen, handing it back so that the
 * caller can register callbacks on it.
 */
#include "src/ui/screen/Notice.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "src/ui/TipPopupLayer.h"

namespace {

// Over the popup's panel.
constexpr int kTextZOrder = 10;

}  // namespace

std::shared_ptr<TipPopupLayer> showNotice(engine::Node& parent, const std::string& text, const NoticeLook& look)
{
    auto popup = TipPopupLayer::create();
    const auto centre = engine::Director::get().getVisibleSize();
    auto label = look.wrapWidth > 0 ? engine::Label::createWithTTF(text, look.font, look.fontSize, {look.wrapWidth, 0},
                                                                   engine::TextHAlignment::CENTER)
                                    : engine::Label::createWithTTF(text, look.font, look.fontSize);
    // With a visible size of 1280 by 720 and an offset of {0, 20}, the label lands at 640, 380.
    label->setPosition(centre.width / 2 + look.offset.x, centre.height / 2 + look.offset.y);
    popup->addChild(label, kTextZOrder);
    parent.addChild(popup, look.zOrder);
    return popup;
}
