#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The frames of a frame animation, each shown for `delayPerUnit` seconds,
// the whole played `loops` times. Frames are frame-sheet frames or image
// files. Played on a sprite by Animate.
class Animation {
public:
    struct Frame {
        std::string image;
        bool isSpriteFrame = true;
        bool operator==(const Frame&) const = default;
    };

    static std::shared_ptr<Animation> createWithSpriteFrameNames(const std::vector<std::string>& names,
                                                                 double delayPerUnit, unsigned loops = 1);
    static std::shared_ptr<Animation> createWithImageFiles(const std::vector<std::string>& files, double delayPerUnit,
                                                           unsigned loops = 1);

    Animation(std::vector<Frame> frames, double delayPerUnit, unsigned loops);

    const std::vector<Frame>& getFrames() const { return frames_; }
    double getDelayPerUnit() const { return delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    // Frames × delay × loops.
    double getDuration() const;

    // When set, the sprite shows the image it had before once the animation ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

private:
    std::vector<Frame> frames_;
    double delayPerUnit_;
    unsigned loops_;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
