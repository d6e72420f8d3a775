/*
 * Blends a progress timer's percentage linearly: start records the current value, and each update
 * computes afresh from it, so rounding does not build up.
 */
#include "engine/ProgressTo.h"

#include "engine/Log.h"
#include "engine/ProgressTimer.h"

namespace engine {

std::shared_ptr<ProgressTo> ProgressTo::create(double seconds, double to)
{
    return std::make_shared<ProgressTo>(seconds, to);
}

void ProgressTo::start(Node& target)
{
    IntervalAction::start(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(&target)) {
        from_ = timer->getPercentage();
    } else {
        logLine("ProgressTo: " + std::string(target.typeName()) + " is not a progress timer");
    }
}

void ProgressTo::update(Node& target, double progress)
{
    // From 20 to 80, progress 0.5 sets 50.
    if (auto* timer = dynamic_cast<ProgressTimer*>(&target)) timer->setPercentage(from_ + (to_ - from_) * progress);
}

}  // namespace engine
