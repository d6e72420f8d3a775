#include "engine/ui/Button.h"

#include "engine/Sprite.h"
#include "engine/TextMetrics.h"

namespace engine::ui {

std::shared_ptr<Button> Button::create() { return make<Button>(); }

std::shared_ptr<Button> Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                       bool fromFrames)
{
    auto button = make<Button>();
    button->loadTextures(normal, pressed, disabled, fromFrames);
    return button;
}

Button::Button() : titleFontSize_(TextMetrics::kDefaultFontSize) { setTouchEnabled(true); }

NodeDisplay Button::display() const
{
    NodeDisplay shown;
    if (!title_.empty()) shown.text = title_;
    shown.fontSize = titleFontSize_;
    shown.image = getShownImage();
    return shown;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                          bool fromFrames)
{
    normal_ = normal;
    pressed_ = pressed;
    disabled_ = disabled;
    fromFrames_ = fromFrames;
    // Looked up now so that a missing image is logged when it is named.
    Sprite::imageSize(pressed_);
    Sprite::imageSize(disabled_);
    setContentSizeFromContent(Sprite::imageSize(normal_).value_or(Size{}));
}

const std::string& Button::getShownImage() const
{
    if ((!isEnabled() || !isBright()) && !disabled_.empty()) return disabled_;
    if (isHighlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

}  // namespace engine::ui
