/*
 * Shows a message above a parent node: showNotice lays its own label over a TipPopupLayer, while
 * showConfirmNotice hands the text to the tips dialog. Each returns what it opened, so a caller
 * can, for instance, register a callback on the popup.
 */
#include "src/ui/screen/Notice.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"

#include <utility>

namespace {

// Over the popup's panel.
constexpr int kTextZOrder = 10;
// The dialog type whose confirm button only closes it.
constexpr int kCloseOnConfirm = 0;

}  // namespace

std::shared_ptr<TipPopupLayer> showNotice(engine::Node& parent, const std::string& text, const NoticeLook& look)
{
    auto popup = TipPopupLayer::create();
    const auto centre = engine::Director::get().getVisibleSize();
    // Default arguments do not apply through a function pointer, so both calls below spell out
    // size and alignments.
    const auto make = look.systemFont ? &engine::Label::createWithSystemFont : &engine::Label::createWithTTF;
    // A wrapWidth of 300 gives the size {300, 0}: the width is fixed and the height follows the
    // number of lines.
    auto label = look.wrapWidth > 0 ? make(text, look.font, look.fontSize, {look.wrapWidth, 0},
                                           engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP)
                                    : make(text, look.font, look.fontSize, {}, engine::TextHAlignment::LEFT,
                                           engine::TextVAlignment::TOP);
    label->setColor(look.color);
    label->setPosition(centre.width / 2 + look.offset.x, centre.height / 2 + look.offset.y);
    // The label is the popup's child, so it leaves the screen with it.
    popup->addChild(label, kTextZOrder);
    parent.addChild(popup, look.zOrder);
    return popup;
}

std::shared_ptr<tipsDialogLayer> showConfirmNotice(engine::Node& parent, std::string text)
{
    return tipsDialogLayer::openOn(parent, kCloseOnConfirm, std::move(text), true);
}
