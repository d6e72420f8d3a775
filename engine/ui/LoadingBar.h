#pragma once

#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// A bar filled to a percentage, from the left or from the right. Its size
// is the image's, unless a size was set; the filled part is a share of it.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static std::shared_ptr<LoadingBar> create();
    // `fromFrame`: the name is a frame of a loaded frame sheet, else a file.
    static std::shared_ptr<LoadingBar> create(std::string_view image, double percent = 0, bool fromFrame = false);

    std::string_view typeName() const override { return "LoadingBar"; }
    // The image, and the percentage as text ("41%").
    NodeDisplay display() const override;

    void loadTexture(std::string_view image, bool fromFrame = false);
    const std::string& getImageName() const { return image_; }
    bool isSpriteFrame() const { return fromFrame_; }

    // Kept within 0 to 100.
    void setPercent(double percent);
    double getPercent() const { return percent_; }

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    // The filled part in the bar's own space.
    Rect filledRect() const;

private:
    std::string image_;
    bool fromFrame_ = false;
    double percent_ = 0;
    Direction direction_ = Direction::LEFT;
};

}  // namespace engine::ui
