#include "engine/Sprite.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::string_view file)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(std::string_view frameName)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5, 0.5}); }

std::optional<Size> Sprite::imageSize(std::string_view frameOrFile)
{
    if (frameOrFile.empty()) return std::nullopt;
    return Director::get().spriteFrames().imageSize(frameOrFile);
}

NodeDisplay Sprite::display() const
{
    NodeDisplay shown;
    shown.image = image_.str();
    return shown;
}

void Sprite::setTexture(std::string_view file) { showImage(file, false); }

void Sprite::setSpriteFrame(std::string_view frameName) { showImage(frameName, true); }

void Sprite::showImage(std::string_view name, bool isFrame)
{
    auto shown = Director::get().spriteFrames().show(name);
    image_ = std::move(shown.name);
    isFrame_ = isFrame;
    hasImage_ = shown.size.has_value();
    setContentSize(shown.size.value_or(Size{}));
}

}  // namespace engine
