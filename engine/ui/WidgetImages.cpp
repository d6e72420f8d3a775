/*
 * Keeps three image names and picks one by state, falling back to the main image; only load()
 * changes them.
 */
#include "engine/ui/WidgetImages.h"

#include "engine/Sprite.h"

namespace engine::ui {

Size WidgetImages::load(std::string_view main, std::string_view held, std::string_view marked, bool fromFrames)
{
    // Copied into strings, so the caller's views need not outlive the call.
    main_ = main;
    held_ = held;
    marked_ = marked;
    fromFrames_ = fromFrames;
    Sprite::imageSize(held_);
    Sprite::imageSize(marked_);
    return Sprite::imageSize(main_).value_or(Size{});
}

const std::string& WidgetImages::shown(bool isMarked, bool isHeld) const
{
    if (isMarked && !marked_.empty()) return marked_;
    if (isHeld && !held_.empty()) return held_;
    return main_;
}

}  // namespace engine::ui
