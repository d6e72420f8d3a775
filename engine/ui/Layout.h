#pragma once

#include "engine/ui/Widget.h"

#include <cstdint>
#include <memory>

namespace engine::ui {

enum class BackGroundColorType { NONE, SOLID };

// A layout file's panel: a rectangle, placed by its lower-left corner, with
// an optional background colour (touch disabled until enabled). Clipping is
// kept as state; touches outside a clipping panel miss its widgets.
class Layout : public Widget {
public:
    static std::shared_ptr<Layout> create();

    Layout();
    std::string_view typeName() const override { return "Layout"; }

    void setBackGroundColorType(BackGroundColorType type) { bgType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return bgType_; }
    void setBackGroundColor(Color3B color) { bgColor_ = color; }
    Color3B getBackGroundColor() const { return bgColor_; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { bgOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

private:
    BackGroundColorType bgType_ = BackGroundColorType::NONE;
    Color3B bgColor_;
    std::uint8_t bgOpacity_ = 255;
    bool clipping_ = false;
};

}  // namespace engine::ui
