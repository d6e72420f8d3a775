#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>

namespace engine::ui {

// The images of a widget that shows one by its state: the main image, which
// gives the widget its size, one shown while the widget is held, and one
// shown while it is marked (a disabled button, a selected check box). An
// image that is not named gives way to the next.
class WidgetImages {
public:
    // Every image is looked up now, so that a missing one is logged when it
    // is named. `fromFrames`: the names are frames of loaded frame sheets,
    // else files. Gives the main image's size, empty where it is missing.
    Size load(std::string_view main, std::string_view held, std::string_view marked, bool fromFrames);

    const std::string& main() const { return main_; }
    const std::string& held() const { return held_; }
    const std::string& marked() const { return marked_; }
    bool isFromFrames() const { return fromFrames_; }

    // The marked image while marked, else the held image while held, else
    // the main image.
    const std::string& shown(bool isMarked, bool isHeld) const;

private:
    std::string main_;
    std::string held_;
    std::string marked_;
    bool fromFrames_ = false;
};

}  // namespace engine::ui
