#pragma once

#include "src/ui/BaseLayer.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// A whole number drawn as a row of digit images, optionally after a plus or
// minus image and a critical-hit image, centred in the window. Fading the
// layer fades the whole number.
class ImageNumLayer : public BaseLayer {
public:
    static constexpr std::string_view kCritFrame = "zdxt_bj.png";
    static constexpr std::string_view kPlaceholder = "%d";

    // `showSign`: a sign image is drawn (once set); `plistImg`: the digit
    // images are sprite frames, else image files.
    static std::shared_ptr<ImageNumLayer> create(bool showSign = true, bool plistImg = true);
    // A stand-alone demonstration: 1234567890 on an opaque red backdrop.
    static std::shared_ptr<engine::Scene> scene(bool showSign = true, bool plistImg = true);

    std::string_view typeName() const override { return "ImageNumLayer"; }

    // The name of a digit's image: the pattern with its "%d" replaced by
    // the digit, as text.
    void initWithImgPaths(std::string pattern);
    // The plus and minus images, from sprite frames; kept and reused.
    void setFlagPath(std::string_view plusFrame, std::string_view minusFrame);
    // Draws the digits of the number's whole part, replacing what was drawn.
    void setNum(double number, bool isCrit = false);

    bool isShowSign = true;
    bool isPlistImg = true;
    double num = 0;
    std::string numImgPath;
    std::shared_ptr<engine::Sprite> positiveFlag;
    std::shared_ptr<engine::Sprite> negativeFlag;

private:
    std::string digitImage(char digit) const;
    std::shared_ptr<engine::Sprite> digitSprite(char digit) const;
    void clearImages();
};
