/*
 * Builds buttons and menu items out of images. composite() joins a background and a foreground
 * into one look, and the public builders wrap such looks, or single images, in a menu item, a
 * widget button or a FramedListButton. Where a widget button contains a menu item, the item's
 * enabled state decides which of the two reacts to touches.
 */
#include "src/ui/widgets/CustomMenu.h"

#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "src/ui/nodes/LayerEffects.h"
#include "src/ui/widgets/FramedListButton.h"

namespace {

// How an image name is looked up: as a sprite frame's name or as an image file's. Each builder
// uses one value for all its images, so the two kinds are not mixed within a button.
enum class ImageSource { Frames, Files };

std::shared_ptr<engine::Sprite> imageSprite(std::string_view name, ImageSource source)
{
    return source == ImageSource::Frames ? engine::Sprite::createWithSpriteFrameName(name)
                                         : engine::Sprite::create(name);
}

// The background with the foreground as its only child, centre on centre.
std::shared_ptr<engine::Sprite> composite(std::string_view background, std::string_view foreground, ImageSource source,
                                          bool gray = false)
{
    auto look = imageSprite(background, source);
    auto front = imageSprite(foreground, source);
    // Both sprites get the shader by their own call, so neither relies on the other to turn grey.
    if (gray) {
        grayShader4Node(look);
        grayShader4Node(front);
    }
    // The background alone sets the size: one of 100 by 40 puts the foreground at (50, 20), and a
    // larger foreground sticks out without changing it.
    const auto size = look->getContentSize();
    front->setPosition(size.width / 2, size.height / 2);
    look->addChild(front);
    return look;
}

// A menu at (0, 0) holding the item, added to the button.
void putInMenu(const std::shared_ptr<engine::ui::Button>& button, const std::shared_ptr<engine::MenuItemSprite>& item)
{
    auto menu = engine::Menu::create({item});
    // At (0, 0) the menu adds no offset of its own to the item's position inside the button.
    menu->setPosition(0, 0);
    button->addChild(menu);
}

// A button of a size the builder sets, whatever image it might show.
std::shared_ptr<engine::ui::Button> fixedSizeButton(engine::Size size)
{
    auto button = engine::ui::Button::create();
    // Adapting to the content is turned off first, so that the size set next holds instead of
    // following the button's image.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(size);
    return button;
}

WidgetButtonWithItem widgetButton(std::string_view normalImage, std::string_view selectedImage, ImageSource source)
{
    auto item = engine::MenuItemSprite::create(imageSprite(normalImage, source), imageSprite(selectedImage, source));
    // Switched off, the item never takes a touch: the button does.
    item->setEnabled(false);
    const auto size = item->getContentSize();
    auto button = fixedSizeButton(size);
    // An 80 by 30 item goes to (40, 15), the middle of a button of the same size.
    item->setPosition(size.width / 2, size.height / 2);
    putInMenu(button, item);
    return {button, item};
}

}  // namespace

std::shared_ptr<engine::MenuItemSprite> CreateCustomMenu(std::string_view normalBackground,
                                                         std::string_view normalForeground,
                                                         std::string_view pressedBackground,
                                                         std::string_view pressedForeground,
                                                         std::string_view disabledBackground,
                                                         std::string_view disabledForeground, bool gray)
{
    auto normal = composite(normalBackground, normalForeground, ImageSource::Frames);
    auto pressed = composite(pressedBackground, pressedForeground, ImageSource::Frames);
    std::shared_ptr<engine::Sprite> disabled;
    // A disabled composite needs both images, so one name alone leaves `disabled` null and the
    // item is created without that look.
    if (!disabledBackground.empty() && !disabledForeground.empty()) {
        disabled = composite(disabledBackground, disabledForeground, ImageSource::Frames, gray);
    }
    return engine::MenuItemSprite::create(std::move(normal), std::move(pressed), std::move(disabled));
}

std::shared_ptr<engine::MenuItemSprite> CreateCustomMenuWithFrameName(
    std::string_view normalBackground, std::string_view normalForeground, std::string_view pressedBackground,
    std::string_view pressedForeground, std::string_view disabledBackground, std::string_view disabledForeground)
{
    return CreateCustomMenu(normalBackground, normalForeground, pressedBackground, pressedForeground,
                            disabledBackground, disabledForeground, false);
}

WidgetButtonWithItem CreateCustomButton(std::string_view normalBackground, std::string_view normalForeground,
                                        std::string_view pressedBackground, std::string_view pressedForeground)
{
    auto item = engine::MenuItemSprite::create(composite(normalBackground, normalForeground, ImageSource::Files),
                                               composite(pressedBackground, pressedForeground, ImageSource::Files));
    // With its lower-left corner as anchor and (0, 0) as position, the item spans the button from
    // corner to corner. It is left enabled, unlike the item in widgetButton().
    item->setAnchorPoint({0, 0});
    item->setPosition(0, 0);
    auto button = fixedSizeButton(item->getContentSize());
    putInMenu(button, item);
    return {button, item};
}

WidgetButtonWithItem createWidgetButton(std::string_view normalImage, std::string_view selectedImage)
{
    return widgetButton(normalImage, selectedImage, ImageSource::Frames);
}

std::shared_ptr<engine::ui::Button> createWidgetButton2(std::string_view normalImage, std::string_view selectedImage)
{
    // Only the button is handed back; the item lives on as a child of the menu inside it.
    return widgetButton(normalImage, selectedImage, ImageSource::Files).button;
}

std::shared_ptr<FramedListButton> CreateButtonWithFrameName(std::string_view normalBackground,
                                                            std::string_view pressedBackground,
                                                            std::string_view normalForeground,
                                                            std::string_view pressedForeground)
{
    // The arguments are paired by state here: each background goes with the foreground of its own
    // state, not with its neighbour in the parameter list.
    return FramedListButton::create(composite(normalBackground, normalForeground, ImageSource::Frames),
                                    composite(pressedBackground, pressedForeground, ImageSource::Frames));
}
