/*
 * Turns a touch that ends inside the box into a flip of one flag, which display() reads to choose
 * the image.
 */
#include "engine/ui/CheckBox.h"

#include "engine/TouchListener.h"

namespace engine::ui {

std::shared_ptr<CheckBox> CheckBox::create() { return make<CheckBox>(); }

std::shared_ptr<CheckBox> CheckBox::create(std::string_view background, std::string_view cross, bool fromFrames)
{
    auto box = make<CheckBox>();
    box->loadTextures(background, "", cross, fromFrames);
    return box;
}

CheckBox::CheckBox() { setTouchEnabled(true); }

NodeDisplay CheckBox::display() const
{
    NodeDisplay shown;
    shown.image = images_.shown(selected_, isHighlighted());
    return shown;
}

void CheckBox::loadTextures(std::string_view background, std::string_view backgroundSelected, std::string_view cross,
                            bool fromFrames)
{
    setContentSizeFromContent(images_.load(background, backgroundSelected, cross, fromFrames));
}

void CheckBox::onTouchEnded(const Touch& touch)
{
    // Taken before the base class runs, because its handlers may disable or move the box.
    const bool inside = isEnabled() && hitTest(touch.location);
    // Keeps the box alive if a handler drops the last other reference to it.
    const auto self = shared_from_this();
    Widget::onTouchEnded(touch);
    // The touch or click handler may have closed the box's screen.
    if (!inside || isCleanedUp()) return;
    // Flipped before the call, so a listener that asks isSelected() gets the new state.
    selected_ = !selected_;
    callWithSender(eventCallback_, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
}

}  // namespace engine::ui
