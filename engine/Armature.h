#pragma once

#include "engine/Node.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A skeletal animation figure as state: which of its animations plays, at
// what speed and how many loops. It draws nothing. The animation file (the
// name a screen uses, "X.ExportJson") is our own JSON, found through the
// search paths:
//
//   {"armatures": {"figure": {"size": [w, h], "animations": ["idle", ...]}}}
//
// A missing file or figure is logged and gives a figure without animations.
class Armature : public Node {
public:
    static std::shared_ptr<Armature> create(std::string_view file, std::string_view name);

    Armature(std::string name, std::vector<std::string> animations);
    std::string_view typeName() const override { return "Armature"; }
    NodeDisplay display() const override;

    const std::string& getFigureName() const { return name_; }
    const std::vector<std::string>& getAnimationNames() const { return animations_; }

    // Plays the animation at `index` `loops` times; false (logged) when the
    // figure has no such animation.
    bool playWithIndex(std::size_t index, int loops);
    void stop() { current_.reset(); }
    bool isPlaying() const { return current_.has_value(); }
    // The name of the animation playing.
    std::optional<std::string> getCurrentAnimation() const;
    int getLoops() const { return loops_; }

    void setSpeedScale(double scale) { speedScale_ = scale; }
    double getSpeedScale() const { return speedScale_; }

private:
    std::string name_;
    std::vector<std::string> animations_;
    std::optional<std::size_t> current_;
    int loops_ = 0;
    double speedScale_ = 1;
};

}  // namespace engine
