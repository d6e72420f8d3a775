#pragma once

#include "engine/Node.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// A nine-slice image: stretched to any size, its corners keep their size,
// its edges stretch along one axis and its centre along both. The cap
// insets mark the centre piece in the image's own coordinates; none set
// means the image's middle third. Its size is the image's until a size is
// set; a missing image is logged once and leaves it empty.
class Scale9Sprite : public Node {
public:
    // `fromFrame`: the name is a frame of a loaded frame sheet, else a file.
    static std::shared_ptr<Scale9Sprite> create(std::string_view image = "", bool fromFrame = false);
    static std::shared_ptr<Scale9Sprite> createWithSpriteFrameName(std::string_view frameName);

    Scale9Sprite();
    std::string_view typeName() const override { return "Scale9Sprite"; }
    NodeDisplay display() const override;

    void setImage(std::string_view image, bool fromFrame);
    const std::string& getImageName() const { return image_; }
    bool isSpriteFrame() const { return fromFrame_; }
    bool hasImage() const { return hasImage_; }
    // The image's own size.
    Size getOriginalSize() const { return originalSize_; }

    void setCapInsets(Rect insets) { capInsets_ = insets; }
    Rect getCapInsets() const { return capInsets_; }

    // The stretched size; the same as setContentSize.
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    void setContentSize(Size size) override;

    // Where the nine pieces land in the sprite's own space, row by row from
    // the bottom left. When the size is smaller than the caps, the caps
    // shrink in proportion and the middle pieces vanish.
    std::array<Rect, 9> slices() const;

private:
    // The cap insets in force: the set ones, or the middle third.
    Rect centrePiece() const;

    std::string image_;
    bool fromFrame_ = false;
    bool hasImage_ = false;
    bool sizeSet_ = false;
    Size originalSize_;
    Rect capInsets_;
};

}  // namespace engine::ui
