#pragma once

#include "engine/ImageName.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// An image as a widget (touch disabled until enabled). Its size is the
// image's, unless a size was set; a missing image is logged once and gives
// size 0.
class ImageView : public Widget {
public:
    static std::shared_ptr<ImageView> create();
    // `fromFrame`: the name is a frame of a loaded frame sheet, else a file.
    static std::shared_ptr<ImageView> create(std::string_view image, bool fromFrame = false);

    std::string_view typeName() const override { return "ImageView"; }
    NodeDisplay display() const override;

    void loadTexture(std::string_view image, bool fromFrame = false);
    const std::string& getImageName() const { return image_.str(); }
    bool isSpriteFrame() const { return fromFrame_; }

private:
    ImageName image_;
    bool fromFrame_ = false;
};

}  // namespace engine::ui
