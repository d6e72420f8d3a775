#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

#include <memory>

namespace engine {

enum class ProgressTimerType { RADIAL, BAR };

// Shows part of a sprite by a percentage from 0 to 100, as state: a bar
// grows from its midpoint along its change rate ((1, 0) with midpoint
// (0, y) fills from left to right), a radial one sweeps round it. The node
// is as large as its sprite.
class ProgressTimer : public Node {
public:
    static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);

    explicit ProgressTimer(std::shared_ptr<Sprite> sprite);
    std::string_view typeName() const override { return "ProgressTimer"; }
    NodeDisplay display() const override;

    const std::shared_ptr<Sprite>& getSprite() const { return sprite_; }
    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 getBarChangeRate() const { return barChangeRate_; }

    // Clamped to 0..100.
    void setPercentage(double percentage);
    double getPercentage() const { return percentage_; }

    // The part of a bar that shows, in the node's own space.
    Rect getShownRect() const;

private:
    std::shared_ptr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::RADIAL;
    Vec2 midpoint_{0.5, 0.5};
    Vec2 barChangeRate_{1, 1};
    double percentage_ = 0;
};

}  // namespace engine
