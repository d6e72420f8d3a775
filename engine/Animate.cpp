#include "engine/Animate.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

#include <cmath>

namespace engine {
namespace {

void show(Sprite& sprite, const Animation::Frame& frame)
{
    if (frame.isSpriteFrame) {
        sprite.setSpriteFrame(frame.image);
    } else {
        sprite.setTexture(frame.image);
    }
}

}  // namespace

std::shared_ptr<Animate> Animate::create(std::shared_ptr<Animation> animation)
{
    return std::make_shared<Animate>(std::move(animation));
}

Animate::Animate(std::shared_ptr<Animation> animation)
    : IntervalAction(animation ? animation->getDuration() : 0), animation_(std::move(animation))
{
}

void Animate::start(Node& target)
{
    IntervalAction::start(target);
    current_.reset();
    if (auto* sprite = dynamic_cast<Sprite*>(&target)) {
        original_ = {sprite->getImageName(), sprite->isSpriteFrame()};
    } else {
        logLine("a frame animation needs a sprite; " + std::string(target.typeName()) + " left as it is");
    }
}

void Animate::update(Node& target, double progress)
{
    auto* sprite = dynamic_cast<Sprite*>(&target);
    if (!sprite || !animation_ || animation_->getFrames().empty()) return;
    const auto& frames = animation_->getFrames();
    if (progress >= 1.0 && animation_->getRestoreOriginalFrame()) {
        show(*sprite, original_);
        current_.reset();
        return;
    }
    // Frames played so far; the small margin keeps a step that lands on a
    // frame's start time from showing the frame before it.
    const double played = progress * static_cast<double>(frames.size() * animation_->getLoops()) + 1e-9;
    // At the very end the last frame stays.
    const std::size_t shown =
        progress >= 1.0 ? frames.size() - 1 : static_cast<std::size_t>(std::floor(played)) % frames.size();
    if (current_ == shown) return;
    current_ = shown;
    show(*sprite, frames[shown]);
}

}  // namespace engine
