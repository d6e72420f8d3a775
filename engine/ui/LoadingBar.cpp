#include "engine/ui/LoadingBar.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

std::shared_ptr<LoadingBar> LoadingBar::create() { return make<LoadingBar>(); }

std::shared_ptr<LoadingBar> LoadingBar::create(std::string_view image, double percent, bool fromFrame)
{
    auto bar = make<LoadingBar>();
    bar->loadTexture(image, fromFrame);
    bar->setPercent(percent);
    return bar;
}

NodeDisplay LoadingBar::display() const
{
    NodeDisplay shown;
    shown.image = image_;
    // Whole percents as the bar is set; fractions rounded for the eye.
    shown.text = std::to_string(static_cast<long long>(std::lround(percent_))) + "%";
    return shown;
}

void LoadingBar::loadTexture(std::string_view image, bool fromFrame)
{
    image_ = image;
    fromFrame_ = fromFrame;
    setContentSizeFromContent(Sprite::imageSize(image_).value_or(Size{}));
}

void LoadingBar::setPercent(double percent)
{
    // NaN fails both comparisons of clamp's contract; treat it as empty.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
}

Rect LoadingBar::filledRect() const
{
    const Size size = getContentSize();
    const double width = size.width * percent_ / 100;
    const double x = direction_ == Direction::LEFT ? 0 : size.width - width;
    return {{x, 0}, {width, size.height}};
}

}  // namespace engine::ui
