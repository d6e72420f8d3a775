/*
 * Draws a number as a centred row of digit images, with an optional critical mark and sign in
 * front. The digit pattern, and the sign images if wanted, have to be set before setNum(), which
 * clears the old row, picks the marks, turns the whole part into digits and lays everything out
 * from the window's size. Digit sprites are made anew for each number, while the two sign sprites
 * are members and are used again.
 */
#include "src/ui/widgets/ImageNumLayer.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The decimal digits of the whole part of |number|.
std::string wholeDigits(double number)
{
    // The largest double has 309 digits before the point, so 400 characters hold any finite value
    // and its terminator.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::trunc(std::fabs(number)));
    return digits;
}

}  // namespace

std::shared_ptr<ImageNumLayer> ImageNumLayer::create(bool showSign, bool plistImg)
{
    auto layer = BaseLayer::construct<ImageNumLayer>();
    layer->isShowSign = showSign;
    layer->isPlistImg = plistImg;
    layer->setCascadeOpacityEnabled(true);
    layer->init();
    return layer;
}

std::shared_ptr<engine::Scene> ImageNumLayer::scene(bool showSign, bool plistImg)
{
    auto demo = engine::Scene::create();
    demo->addChild(engine::LayerColor::create({255, 0, 0, 255}, 960, 640));
    auto number = create(showSign, plistImg);
    number->initWithImgPaths("PvP/jjc_ph_%d.png");
    number->setNum(1234567890);
    demo->addChild(number);
    return demo;
}

void ImageNumLayer::initWithImgPaths(std::string pattern)
{
    // A pattern without the placeholder is logged but still stored; digitImage() then returns it
    // unchanged for each digit.
    if (pattern.find(kPlaceholder) == std::string::npos) {
        engine::logLine("ImageNumLayer: digit pattern \"" + pattern + "\" has no %d; every digit shows one image");
    }
    numImgPath = std::move(pattern);
}

void ImageNumLayer::setFlagPath(std::string_view plusFrame, std::string_view minusFrame)
{
    positiveFlag = engine::Sprite::createWithSpriteFrameName(plusFrame);
    negativeFlag = engine::Sprite::createWithSpriteFrameName(minusFrame);
}

std::string ImageNumLayer::digitImage(char digit) const
{
    std::string name = numImgPath;
    // Only the first placeholder is replaced: "PvP/jjc_ph_%d.png" with the digit 7 gives
    // "PvP/jjc_ph_7.png".
    if (const auto at = name.find(kPlaceholder); at != std::string::npos) {
        name.replace(at, kPlaceholder.size(), 1, digit);
    }
    return name;
}

std::shared_ptr<engine::Sprite> ImageNumLayer::digitSprite(char digit) const
{
    const auto name = digitImage(digit);
    return isPlistImg ? engine::Sprite::createWithSpriteFrameName(name) : engine::Sprite::create(name);
}

void ImageNumLayer::clearImages()
{
    // The sign images are kept for the next number, so they leave without cleanup.
    for (const auto& flag : {positiveFlag, negativeFlag}) {
        // The parent check skips a sign that is not in the row; at most one of the two is shown at
        // a time.
        if (flag && flag->getParent().get() == this) removeChild(flag, false);
    }
    removeAllChildren();
}

void ImageNumLayer::setNum(double number, bool isCrit)
{
    clearImages();
    // Tested after the clearing, so a NaN or an infinity leaves the layer empty while `num` keeps
    // its earlier value.
    if (!std::isfinite(number)) {
        engine::logLine("ImageNumLayer: cannot draw a number that is not finite");
        return;
    }
    num = number;

    std::vector<std::shared_ptr<engine::Sprite>> row;
    if (isCrit) row.push_back(engine::Sprite::createWithSpriteFrameName(kCritFrame));
    // The sign needs both images, even though one is shown; zero gets the plus.
    if (isShowSign && positiveFlag && negativeFlag) row.push_back(number < 0 ? negativeFlag : positiveFlag);
    // Marks are counted apart from the digits because they add their real widths to the total
    // below.
    const std::size_t marks = row.size();
    const auto digits = wholeDigits(number);
    for (char digit : digits) row.push_back(digitSprite(digit));

    // Centred as if every digit were as wide as 0.
    const double zeroWidth = engine::Sprite::imageSize(digitImage('0')).value_or(engine::Size{}).width;
    double width = static_cast<double>(digits.size()) * zeroWidth;
    for (std::size_t i = 0; i < marks; ++i) width += row[i]->getContentSize().width;

    const auto window = engine::Director::get().getWinSize();
    // In a window 960 wide, four digits with a 0 of width 30 and a sign of width 20 make 140, so
    // the row starts at 410. The sign's centre is then at 420 and that of a first digit 30 wide at
    // 445.
    double left = (window.width - width) / 2;
    for (const auto& image : row) {
        const double w = image->getContentSize().width;
        image->setPosition(left + w / 2, window.height / 2);
        left += w;
        addChild(image);
    }
}
