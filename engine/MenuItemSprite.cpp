/*
 * Keeps up to three child nodes as looks and shows at most one of them. Each image setter swaps a
 * child, and each state change goes to MenuItem first; both paths end in updateLooks, which asks
 * getShownImage for the look to show and hides the others.
 */
#include "engine/MenuItemSprite.h"

namespace engine {

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(std::shared_ptr<Node> normal, std::shared_ptr<Node> selectedLook,
                                                       std::shared_ptr<Node> disabled, Callback callback)
{
    auto item = std::make_shared<MenuItemSprite>();
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selectedLook));
    item->setDisabledImage(std::move(disabled));
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemSprite::replaceLook(std::shared_ptr<Node>& slot, std::shared_ptr<Node> image)
{
    if (slot) removeChild(slot);
    slot = std::move(image);
    if (slot) {
        slot->setAnchorPoint({0, 0});
        slot->setPosition(0, 0);
        addChild(slot);
    }
    updateLooks();
}

void MenuItemSprite::setNormalImage(std::shared_ptr<Node> image)
{
    replaceLook(normal_, std::move(image));
    setContentSize(normal_ ? normal_->getContentSize() : Size{});
}

void MenuItemSprite::setSelectedImage(std::shared_ptr<Node> image) { replaceLook(selected_, std::move(image)); }

void MenuItemSprite::setDisabledImage(std::shared_ptr<Node> image) { replaceLook(disabled_, std::move(image)); }

std::shared_ptr<Node> MenuItemSprite::getShownImage() const
{
    if (!isEnabled() && disabled_) return disabled_;
    // The held flag in MenuItem has the same name but is private there, so it is read through
    // isSelected(); selected_ here is the look.
    if (isEnabled() && isSelected() && selected_) return selected_;
    return normal_;
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateLooks();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateLooks();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    // The base flag must change first, because updateLooks reads it.
    MenuItem::setEnabled(enabled);
    updateLooks();
}

void MenuItemSprite::updateLooks()
{
    // Null when the fallback finds no normal look; the looks that do exist are then hidden.
    const auto shown = getShownImage();
    for (const auto* look : {&normal_, &selected_, &disabled_}) {
        if (*look) (*look)->setVisible(*look == shown);
    }
}

}  // namespace engine
