/*
 * Makes a button look from two stacked sprites and switches between them by visibility, so that
 * exactly one shows after onpress.
 */
#include "src/ranklist/earlier/TwoFrameButton.h"

#include "engine/Sprite.h"

namespace ranklist::earlier {

std::shared_ptr<TwoFrameButton> TwoFrameButton::create(std::string_view normalFrame, std::string_view pressedFrame)
{
    auto button = std::make_shared<TwoFrameButton>();
    button->normal_ = engine::Sprite::createWithSpriteFrameName(normalFrame);
    button->pressed_ = engine::Sprite::createWithSpriteFrameName(pressedFrame);
    for (const auto& look : {button->normal_, button->pressed_}) {
        // With the anchor at the lower left, both frames start at the node's origin and fill the
        // box that owners hit-test.
        look->setAnchorPoint({0, 0});
        button->addChild(look);
    }
    button->setContentSize(button->normal_->getContentSize());
    button->onpress(false);
    return button;
}

void TwoFrameButton::onpress(bool pressed)
{
    pressed_->setVisible(pressed);
    normal_->setVisible(!pressed);
}

// The sprite's visibility is the state; there is no separate flag to keep in step.
bool TwoFrameButton::isPressed() const { return pressed_->isVisible(); }

}  // namespace ranklist::earlier
