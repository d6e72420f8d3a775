/*
 * Stacks two images in one layer and switches between them by visibility. The images themselves
 * hold the state: onpress sets both flags as opposites, and isHighlighted reads one back.
 */
#include "src/PromotionsLayer/PromotionsEntryButton.h"

#include "engine/Sprite.h"

std::shared_ptr<PromotionsEntryButton> PromotionsEntryButton::create(std::string_view normal,
                                                                     std::string_view highlighted)
{
    auto button = std::make_shared<PromotionsEntryButton>();
    button->normal_ = engine::Sprite::create(normal);
    button->highlighted_ = engine::Sprite::create(highlighted);
    button->normal_->setName("normal");
    button->highlighted_->setName("highlighted");
    button->setContentSize(button->normal_->getContentSize());
    // A shared lower left anchor makes the images cover the same area, starting at the layer's own
    // corner.
    for (const auto& image : {button->normal_, button->highlighted_}) {
        image->setAnchorPoint({0, 0});
        button->addChild(image);
    }
    button->onpress(false);
    return button;
}

void PromotionsEntryButton::onpress(bool pressed)
{
    highlighted_->setVisible(pressed);
    normal_->setVisible(!pressed);
}

bool PromotionsEntryButton::isHighlighted() const { return highlighted_->isVisible(); }
