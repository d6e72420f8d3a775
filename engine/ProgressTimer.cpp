/*
 * Turns a percentage into the rectangle of a bar that shows. The setter keeps the percentage
 * finite and in range, so getShownRect uses it unchecked, while midpoint and change rate are
 * stored as given and clamped on each read.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite)
{
    return std::make_shared<ProgressTimer>(std::move(sprite));
}

ProgressTimer::ProgressTimer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite))
{
    setAnchorPoint({0.5, 0.5});
    if (sprite_) setContentSize(sprite_->getContentSize());
}

NodeDisplay ProgressTimer::display() const
{
    NodeDisplay shown;
    if (sprite_) shown.image = sprite_->getImageName();
    return shown;
}

void ProgressTimer::setPercentage(double percentage)
{
    // std::clamp would let NaN through, so it is caught first; infinity also becomes 0, not 100.
    percentage_ = std::isfinite(percentage) ? std::clamp(percentage, 0.0, 100.0) : 0.0;
}

Rect ProgressTimer::getShownRect() const
{
    const Size size = getContentSize();
    if (type_ == ProgressTimerType::RADIAL) return {{0, 0}, size};
    const double part = percentage_ / 100;
    // Along an axis that changes, the shown part grows out of the midpoint.
    auto span = [part](double length, double midpoint, double rate) {
        // A rate of 0 keeps the full length. Length 200 at 25% with rate 1 and midpoint 0.5 shows
        // 50, starting at 75.
        const double shown = length * (1 - rate + rate * part);
        const double start = (length - shown) * std::clamp(midpoint, 0.0, 1.0);
        return std::pair{start, shown};
    };
    const auto [x, width] = span(size.width, midpoint_.x, std::clamp(barChangeRate_.x, 0.0, 1.0));
    const auto [y, height] = span(size.height, midpoint_.y, std::clamp(barChangeRate_.y, 0.0, 1.0));
    return {{x, y}, {width, height}};
}

}  // namespace engine
