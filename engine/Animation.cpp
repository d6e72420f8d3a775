/*
 * Turns lists of image names into frame animations. Both factories mark every frame with the kind
 * of image it names, and the constructor brings delay and loop count into range, so the duration
 * is a plain product that cannot be negative.
 */
#include "engine/Animation.h"

namespace engine {
namespace {

std::vector<Animation::Frame> framesOf(const std::vector<std::string>& images, bool isSpriteFrame)
{
    std::vector<Animation::Frame> frames;
    frames.reserve(images.size());
    for (const auto& image : images) frames.push_back({image, isSpriteFrame});
    return frames;
}

}  // namespace

std::shared_ptr<Animation> Animation::createWithSpriteFrameNames(const std::vector<std::string>& names,
                                                                 double delayPerUnit, unsigned loops)
{
    return std::make_shared<Animation>(framesOf(names, true), delayPerUnit, loops);
}

std::shared_ptr<Animation> Animation::createWithImageFiles(const std::vector<std::string>& files, double delayPerUnit,
                                                           unsigned loops)
{
    return std::make_shared<Animation>(framesOf(files, false), delayPerUnit, loops);
}

// A delay that is not above 0 becomes 0, and 0 loops become 1.
Animation::Animation(std::vector<Frame> frames, double delayPerUnit, unsigned loops)
    : frames_(std::move(frames)), delayPerUnit_(delayPerUnit > 0 ? delayPerUnit : 0), loops_(loops > 0 ? loops : 1)
{
}

// For example, 4 frames at 0.25 seconds played twice last 2 seconds.
double Animation::getDuration() const { return static_cast<double>(frames_.size()) * delayPerUnit_ * loops_; }

}  // namespace engine
