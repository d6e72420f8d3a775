#pragma once

#include "engine/Action.h"
#include "engine/Animation.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace engine {

// Plays an animation on a sprite: the sprite shows frame k from k × delay
// on. A target that is not a sprite is logged and left as it is.
class Animate final : public IntervalAction {
public:
    static std::shared_ptr<Animate> create(std::shared_ptr<Animation> animation);
    explicit Animate(std::shared_ptr<Animation> animation);

    void start(Node& target) override;
    const std::shared_ptr<Animation>& getAnimation() const { return animation_; }
    // The frame shown last, from 0; std::nullopt before the first step.
    std::optional<std::size_t> getCurrentFrameIndex() const { return current_; }

protected:
    void update(Node& target, double progress) override;

private:
    std::shared_ptr<Animation> animation_;
    std::optional<std::size_t> current_;
    Animation::Frame original_;
};

}  // namespace engine
