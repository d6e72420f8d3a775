/*
 * Works out where the nine pieces of an image land when it is stretched to the sprite's size.
 * setImage records the image's own size and setContentSize the stretched one; slices combines them
 * with the centre piece, solving columns and rows separately. The pieces are not cached, so slices
 * reflects the sizes and insets held at the time of the call.
 */
#include "engine/ui/Scale9Sprite.h"

#include "engine/Sprite.h"

#include <algorithm>

namespace engine::ui {
namespace {

struct Span {
    double start;
    double length;
};

// One axis: the image's `before`/`centre`/`after` parts stretched to `total`.
std::array<Span, 3> stretch(double before, double after, double total)
{
    // Caps of 20 and 20 on a total of 100 keep their size and leave 60 for the middle. On a total
    // of 30 they shrink by 30/40 to 15 and 15, and the middle is 0.
    const double caps = before + after;
    const double shrink = caps > total && caps > 0 ? total / caps : 1;
    const double first = before * shrink;
    const double last = after * shrink;
    const double middle = std::max(0.0, total - first - last);
    return {Span{0, first}, Span{first, middle}, Span{first + middle, last}};
}

}  // namespace

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(std::string_view image, bool fromFrame)
{
    auto sprite = std::make_shared<Scale9Sprite>();
    sprite->setImage(image, fromFrame);
    return sprite;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(std::string_view frameName)
{
    return create(frameName, true);
}

Scale9Sprite::Scale9Sprite() { setAnchorPoint({0.5, 0.5}); }

NodeDisplay Scale9Sprite::display() const
{
    NodeDisplay shown;
    shown.image = image_;
    return shown;
}

void Scale9Sprite::setImage(std::string_view image, bool fromFrame)
{
    const auto size = Sprite::imageSize(image);
    image_ = image;
    fromFrame_ = fromFrame;
    hasImage_ = size.has_value();
    originalSize_ = size.value_or(Size{});
    // Goes to Node directly: this class's own setContentSize would set sizeSet_, and a later image
    // would then no longer resize the sprite.
    if (!sizeSet_) Node::setContentSize(originalSize_);
}

void Scale9Sprite::setContentSize(Size size)
{
    sizeSet_ = true;
    Node::setContentSize(size);
}

Rect Scale9Sprite::centrePiece() const
{
    // Insets count when both sides are positive; if either is 0, the middle third is used on both
    // axes.
    if (capInsets_.size.width > 0 && capInsets_.size.height > 0) return capInsets_;
    return {{originalSize_.width / 3, originalSize_.height / 3}, {originalSize_.width / 3, originalSize_.height / 3}};
}

std::array<Rect, 9> Scale9Sprite::slices() const
{
    const Rect centre = centrePiece();
    const Size size = getContentSize();
    const auto columns =
        stretch(centre.minX(), std::max(0.0, originalSize_.width - centre.maxX()), size.width);
    const auto rows = stretch(centre.minY(), std::max(0.0, originalSize_.height - centre.maxY()), size.height);
    std::array<Rect, 9> pieces;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            pieces[row * 3 + column] = {{columns[column].start, rows[row].start},
                                        {columns[column].length, rows[row].length}};
        }
    }
    return pieces;
}

}  // namespace engine::ui
