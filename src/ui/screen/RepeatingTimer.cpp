/*
 * Tracks one scheduled run by a weak owner and a timer id, which stop() clears together, so
 * stopping twice does nothing more.
 */
#include "src/ui/screen/RepeatingTimer.h"

#include "engine/Director.h"
#include "engine/Node.h"

void RepeatingTimer::start(engine::Node& owner, std::function<void(double)> tick, double interval)
{
    // Otherwise the old id would be overwritten and its timer could not be stopped from here.
    stop();
    owner_ = owner.weak_from_this();
    id_ = owner.schedule(std::move(tick), interval);
}

void RepeatingTimer::stop()
{
    // An owner gone took its timers with it.
    if (const auto owner = owner_.lock()) owner->unschedule(id_);
    id_ = 0;
    owner_.reset();
}

bool RepeatingTimer::running() const
{
    const auto owner = owner_.lock();
    return owner && id_ != 0 && engine::Director::get().scheduler().isScheduled(id_);
}
