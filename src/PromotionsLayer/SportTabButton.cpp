/*
 * Builds a tab from two stacked images of which one shows at a time, and passes its touches on to
 * hooks. `create` makes the button, and `listen` must follow before it reacts to touches. The tab
 * decides only whether a touch is its own; selection, panels and badges are left to the hooks.
 */
#include "src/PromotionsLayer/SportTabButton.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "src/ui/screen/TouchArea.h"

namespace {

constexpr const char* kFont = "fonts/fangzheng.ttf";
constexpr double kFontSize = 26;

std::shared_ptr<engine::Sprite> imageWithLabel(std::string_view frame, std::string_view label)
{
    auto image = engine::Sprite::createWithSpriteFrameName(frame);
    auto text = engine::Label::createWithTTF(label, kFont, kFontSize);
    const auto size = image->getContentSize();
    text->setPosition(size.width / 2, size.height / 2);
    image->addChild(text);
    return image;
}

}  // namespace

std::shared_ptr<SportTabButton> SportTabButton::create(int code, std::string_view label)
{
    auto button = std::make_shared<SportTabButton>();
    button->idx = code;
    // Each image carries its own copy of the label, since hiding an image hides its children too.
    button->node = imageWithLabel(kNormalFrame, label);
    button->pressed = imageWithLabel(kPressedFrame, label);
    const auto size = button->node->getContentSize();
    button->setContentSize(size);
    for (const auto& image : {button->node, button->pressed}) {
        image->setPosition(size.width / 2, size.height / 2);
        button->addChild(image);
    }
    button->pressed->setVisible(false);
    return button;
}

void SportTabButton::onpress(bool isPressed)
{
    pressed->setVisible(isPressed);
    node->setVisible(!isPressed);
}

bool SportTabButton::isPressed() const { return pressed->isVisible(); }

void SportTabButton::listen(const std::shared_ptr<SportTabButton>& tab, Hooks hooks)
{
    tab->hooks_ = std::move(hooks);
    TouchArea(tab).began(&SportTabButton::onTouchBegan).ended(&SportTabButton::onTouchEnded).addTo(*tab);
}

bool SportTabButton::onTouchBegan(const engine::Touch& touch)
{
    // Called before the hit test, so a tab also reports touches that begin outside it; the hub
    // uses this to clear its scroll mark.
    if (hooks_.touchBegan) hooks_.touchBegan();
    return node->getWorldBoundingBox().containsPoint(touch.location);
}

void SportTabButton::onTouchEnded(const engine::Touch&)
{
    if (hooks_.touchEnded) hooks_.touchEnded(*this);
}
