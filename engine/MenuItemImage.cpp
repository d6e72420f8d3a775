/*
 * Turns image file names into sprites and hands them to the inherited setters; an empty name gives
 * a null look, which the sprite item handles, and the normal image sets the item's size.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace engine {
namespace {

std::shared_ptr<Node> look(std::string_view file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

std::shared_ptr<MenuItemImage> MenuItemImage::create(std::string_view normal, std::string_view selectedLook,
                                                     std::string_view disabled, Callback callback)
{
    auto item = std::make_shared<MenuItemImage>();
    item->setNormalImage(look(normal));
    item->setSelectedImage(look(selectedLook));
    item->setDisabledImage(look(disabled));
    item->setCallback(std::move(callback));
    return item;
}

}  // namespace engine
