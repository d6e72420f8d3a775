/*
 * Joins several images into one node, laid out in a row or, for numbers, optionally in a column.
 * Both functions keep a running offset that each new sprite is placed at and then advances, and
 * set the size of the whole once the loop is done.
 */
#include "src/ui/widgets/ImageComposition.h"

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

constexpr double kDigitOverlap = 3;
constexpr double kDefaultDigitScale = 0.8;

}  // namespace

std::shared_ptr<engine::Layer> ComposeNumberPicture(std::int64_t number, std::string_view digitPicture, bool scaled,
                                                    std::optional<double> scale, bool vertical)
{
    const auto dot = digitPicture.find('.');
    // A dot at index 0 has to be turned away too: `dot - 1` is unsigned and would wrap, making the
    // whole name the prefix.
    if (dot == std::string_view::npos || dot == 0) {
        engine::logLine("ComposeNumberPicture: \"" + std::string(digitPicture) + "\" names no digit picture");
        return nullptr;
    }
    const std::string prefix(digitPicture.substr(0, dot - 1));
    auto layer = engine::Layer::create();
    double along = 0;
    for (char c : std::to_string(number)) {
        auto sprite = engine::Sprite::createWithSpriteFrameName(prefix + c + ".png");
        sprite->setAnchorPoint({0, 0});
        if (scaled) sprite->setScale(scale.value_or(kDefaultDigitScale));
        sprite->setPosition(vertical ? engine::Vec2{0, along} : engine::Vec2{along, 0});
        const auto size = sprite->getContentSize();
        // Digits 20 wide advance by 17 and stand at 0, 17 and 34, while the layer's width for
        // three of them is set below to 60.
        along += (vertical ? size.height : size.width) - kDigitOverlap;
        layer->addChild(sprite);
    }
    // There is at least one child to measure, since std::to_string gives "0" even for zero.
    const auto one = layer->getChildren().front()->getContentSize();
    const auto count = static_cast<double>(layer->getChildrenCount());
    layer->setContentSize(vertical ? engine::Size{one.width, one.height * count}
                                   : engine::Size{one.width * count, one.height});
    layer->setAnchorPoint({0.5, 0.5});
    return layer;
}

std::shared_ptr<engine::Sprite> mergeImgs(const std::vector<std::string>& paths)
{
    if (paths.empty()) return nullptr;
    auto first = engine::Sprite::create(paths.front());
    first->setAnchorPoint({0, 0.5});
    const auto firstSize = first->getContentSize();
    double width = firstSize.width;
    for (std::size_t i = 1; i < paths.size(); ++i) {
        auto next = engine::Sprite::create(paths[i]);
        next->setAnchorPoint({0, 0.5});
        next->setPosition(width, firstSize.height / 2);
        // Files 30, 20 and 10 wide put the children at x 30 and 50 and end with a width of 60.
        width += next->getContentSize().width;
        first->addChild(next);
    }
    first->setContentSize({width, firstSize.height});
    return first;
}
