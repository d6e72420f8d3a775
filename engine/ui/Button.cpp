/*
 * Hands the image names to images_, sizes the button from what loading returns, and later asks
 * images_ which one to show. That choice is made from the widget's flags at each call, so a change
 * of state needs no image swap here.
 */
#include "engine/ui/Button.h"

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
    // An empty title leaves the text at NodeDisplay's default.
    if (!title_.empty()) shown.text = title_;
    shown.fontSize = titleFontSize_;
    shown.image = getShownImage();
    return shown;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                          bool fromFrames)
{
    setContentSizeFromContent(images_.load(normal, pressed, disabled, fromFrames));
}

const std::string& Button::getShownImage() const
{
    return images_.shown(!isEnabled() || !isBright(), isHighlighted());
}

}  // namespace engine::ui
