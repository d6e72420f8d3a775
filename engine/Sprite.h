#pragma once

#include "engine/ImageName.h"
#include "engine/Node.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An image by name: a frame of a loaded frame sheet or an image file. It
// carries no pixels, only the name and the image's size; a missing image is
// logged once (by the frame cache) and leaves the sprite empty, of size 0.
class Sprite : public Node {
public:
    // An empty `file` gives an empty sprite without a log line.
    static std::shared_ptr<Sprite> create(std::string_view file = "");
    static std::shared_ptr<Sprite> createWithSpriteFrameName(std::string_view frameName);

    Sprite();
    std::string_view typeName() const override { return "Sprite"; }
    NodeDisplay display() const override;

    // Both resize the sprite to the new image.
    void setTexture(std::string_view file);
    void setSpriteFrame(std::string_view frameName);

    // The frame or file name shown; empty for an empty sprite.
    const std::string& getImageName() const { return image_.str(); }
    bool isSpriteFrame() const { return isFrame_; }
    // False when the image was not found.
    bool hasImage() const { return hasImage_; }

    // The size of a frame or image file; std::nullopt for an empty name
    // (not logged) or a missing image (logged once).
    static std::optional<Size> imageSize(std::string_view frameOrFile);

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

private:
    void showImage(std::string_view name, bool isFrame);

    ImageName image_;
    bool isFrame_ = false;
    bool hasImage_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
