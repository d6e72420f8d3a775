#pragma once

#include "engine/ui/Button.h"

#include <memory>

// A button for scrolling lists: two looks, normal and pressed, that its
// owner switches itself, so that a drag that begins on the button still
// scrolls the list. Its size is fixed at the normal look's.
class FramedListButton : public engine::ui::Button {
public:
    static std::shared_ptr<FramedListButton> create(std::shared_ptr<engine::Node> normalLook,
                                                    std::shared_ptr<engine::Node> pressedLook);

    std::string_view typeName() const override { return "FramedListButton"; }

    // 1 shows the normal look, 2 the pressed one; any other flag changes
    // nothing. (The system's name for it is a C++ keyword.)
    void switchLook(int flag);

    const std::shared_ptr<engine::Node>& normalLook() const { return normal_; }
    const std::shared_ptr<engine::Node>& pressedLook() const { return pressed_; }

private:
    std::shared_ptr<engine::Node> normal_;
    std::shared_ptr<engine::Node> pressed_;
};
