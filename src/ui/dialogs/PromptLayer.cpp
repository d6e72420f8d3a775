/*
 * Shows a text in a frame sized to fit it and closes itself after a delay. The building happens in
 * init, from left to right: a cap, the label over a run of tiles, then the same cap image turned
 * round. A delayed action then notifies the listeners and closes the prompt.
 */
#include "src/ui/dialogs/PromptLayer.h"

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kCapImage = "fdkb.png";
constexpr const char* kTileImage = "fdkd.png";

std::shared_ptr<engine::Sprite> cornerAnchoredSprite(const char* image, engine::Vec2 position)
{
    auto sprite = engine::Sprite::create(image);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(position);
    return sprite;
}

}  // namespace

std::shared_ptr<PromptLayer> PromptLayer::create(std::string text, std::optional<double> seconds)
{
    return open<PromptLayer>(std::move(text), seconds);
}

PromptLayer::PromptLayer(std::string text, std::optional<double> seconds) : string(std::move(text)), time(seconds) {}

void PromptLayer::init()
{
    setCascadeOpacityEnabled(true);
    // An absent time takes the default and a negative one becomes 0, so -2 adds no delay before
    // closing.
    const double seconds = std::max(0.0, time.value_or(kDefaultSeconds));

    auto leftCap = cornerAnchoredSprite(kCapImage, {0, 0});
    const auto capSize = leftCap->getContentSize();
    addChild(leftCap);

    auto label = engine::Label::createWithSystemFont(string + " ", "Arial", 28);
    label->setAnchorPoint({0, 0});
    const auto labelSize = label->getContentSize();
    label->setPosition(capSize.width, (capSize.height - labelSize.height) / 2);
    addChild(label, 1);

    // Whole tiles of the tile's own width cover the text; the right cap
    // closes the frame where they end.
    const auto tileSize = engine::Sprite::imageSize(kTileImage).value_or(engine::Size{});
    // Rounded up so the tiles cover the whole text: a label 205 wide on tiles 50 wide gives
    // ceil(4.1) = 5 tiles, 250 in all. A tile width of 0 gives no tiles and avoids dividing by it.
    const int tiles = tileSize.width > 0 ? static_cast<int>(std::ceil(labelSize.width / tileSize.width)) : 0;
    for (int i = 0; i < tiles; ++i) {
        addChild(cornerAnchoredSprite(kTileImage, {capSize.width + tileSize.width * i, 0}));
    }
    const double tilesEnd = capSize.width + tileSize.width * tiles;

    auto rightCap = engine::Sprite::create(kCapImage);
    rightCap->setRotation(180);
    // Placed by its centre, the point it turns about. With a cap 20 wide and tiles ending at 270,
    // the centre is at 280 and the whole frame is 290 wide.
    rightCap->setPosition(tilesEnd + capSize.width / 2, capSize.height / 2);
    addChild(rightCap);

    setContentSize({tilesEnd + capSize.width, tileSize.height});

    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(bind(&PromptLayer::actionCallback))}));

    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5, 0.5});
    setPosition(gVisibleSize.width / 2, gVisibleSize.height / 2);
}

void PromptLayer::actionCallback() { m_listeners.closeAfterNotifying(*this); }
