/*
 * Stacks two sprites as children and shows one at a time; onpress switches them, and the pressed
 * state is read back from their visibility.
 */
#include "src/ui/widgets/TwoLookButton.h"

#include "engine/Sprite.h"

std::shared_ptr<TwoLookButton> TwoLookButton::create(std::shared_ptr<engine::Sprite> normal,
                                                     std::shared_ptr<engine::Sprite> pressed)
{
    auto button = std::make_shared<TwoLookButton>();
    button->normal_ = std::move(normal);
    button->pressed_ = std::move(pressed);
    for (const auto& look : {button->normal_, button->pressed_}) {
        // A shared lower-left anchor makes both looks cover the same spot. Both sprites must be
        // non-null, as they are used unchecked.
        look->setAnchorPoint({0, 0});
        button->addChild(look);
    }
    // The normal look alone sets the button's size.
    button->setContentSize(button->normal_->getContentSize());
    // Hides the pressed look, so a new button starts out released.
    button->onpress(false);
    return button;
}

std::shared_ptr<TwoLookButton> TwoLookButton::fromFrames(std::string_view normalFrame, std::string_view pressedFrame)
{
    return create(engine::Sprite::createWithSpriteFrameName(normalFrame),
                  engine::Sprite::createWithSpriteFrameName(pressedFrame));
}

void TwoLookButton::onpress(bool pressed)
{
    pressed_->setVisible(pressed);
    normal_->setVisible(!pressed);
}

bool TwoLookButton::isPressed() const { return pressed_->isVisible(); }
