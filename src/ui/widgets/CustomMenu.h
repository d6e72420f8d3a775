#pragma once

#include <memory>
#include <string_view>

namespace engine {
class MenuItemSprite;
namespace ui {
class Button;
}
}  // namespace engine
class FramedListButton;

// Builders of buttons whose looks are composed of images: most looks are a
// background with a foreground (an icon or a caption) centred on it, of the
// background's size. Position, tap handler and parent are the caller's.

// A sprite menu item from sprite frames: normal and pressed looks, and a
// disabled look when both disabled names are given (shaded grey with
// `gray`); with either disabled name missing the item has two looks and
// `gray` is ignored.
std::shared_ptr<engine::MenuItemSprite> CreateCustomMenu(std::string_view normalBackground,
                                                         std::string_view normalForeground,
                                                         std::string_view pressedBackground,
                                                         std::string_view pressedForeground,
                                                         std::string_view disabledBackground = {},
                                                         std::string_view disabledForeground = {}, bool gray = false);
// CreateCustomMenu, never grey.
std::shared_ptr<engine::MenuItemSprite> CreateCustomMenuWithFrameName(std::string_view normalBackground,
                                                                      std::string_view normalForeground,
                                                                      std::string_view pressedBackground,
                                                                      std::string_view pressedForeground,
                                                                      std::string_view disabledBackground = {},
                                                                      std::string_view disabledForeground = {});

// A widget button and the sprite menu item inside it.
struct WidgetButtonWithItem {
    std::shared_ptr<engine::ui::Button> button;
    std::shared_ptr<engine::MenuItemSprite> item;
};

// From image files: the item, with the normal and pressed composites, covers
// a button of its size exactly; the item takes the taps.
WidgetButtonWithItem CreateCustomButton(std::string_view normalBackground, std::string_view normalForeground,
                                        std::string_view pressedBackground, std::string_view pressedForeground);

// A button of the item's size with the item, switched off, at its centre:
// the button takes the touches. Images from sprite frames.
WidgetButtonWithItem createWidgetButton(std::string_view normalImage, std::string_view selectedImage);
// The same from image files; the button only.
std::shared_ptr<engine::ui::Button> createWidgetButton2(std::string_view normalImage, std::string_view selectedImage);

// A button for scrolling lists from sprite frames, showing the normal
// composite until its owner switches it (note the order of the arguments:
// both backgrounds first).
std::shared_ptr<FramedListButton> CreateButtonWithFrameName(std::string_view normalBackground,
                                                            std::string_view pressedBackground,
                                                            std::string_view normalForeground,
                                                            std::string_view pressedForeground);
