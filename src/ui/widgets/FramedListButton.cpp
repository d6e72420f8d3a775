/*
 * Builds a button that carries both looks as centred children and shows one of them at a time.
 */
#include "src/ui/widgets/FramedListButton.h"

std::shared_ptr<FramedListButton> FramedListButton::create(std::shared_ptr<engine::Node> normalLook,
                                                           std::shared_ptr<engine::Node> pressedLook)
{
    auto button = make<FramedListButton>();
    button->normal_ = std::move(normalLook);
    button->pressed_ = std::move(pressedLook);
    // Only the normal look is measured; a pressed look of another size is centred on the same
    // point and may stick out.
    const auto size = button->normal_->getContentSize();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(size);
    for (const auto& look : {button->normal_, button->pressed_}) {
        look->setAnchorPoint({0.5, 0.5});
        look->setPosition(size.width / 2, size.height / 2);
        button->addChild(look);
    }
    // Comes after both looks are set, because switchLook() uses both pointers unchecked.
    button->switchLook(1);
    return button;
}

void FramedListButton::switchLook(int flag)
{
    if (flag != 1 && flag != 2) return;
    normal_->setVisible(flag == 1);
    pressed_->setVisible(flag == 2);
}
