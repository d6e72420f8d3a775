#include "engine/Scheduler.h"

#include "engine/ErrorBoundary.h"
#include "engine/Node.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Unique across directors, so a node released after a reset can never
// unschedule a timer of the new director.
TimerId nextTimerId()
{
    static std::atomic<TimerId> counter{0};
    return ++counter;
}

}  // namespace

TimerId Scheduler::schedule(std::function<void(double)> callback, double interval, unsigned repeat,
                            std::weak_ptr<Node> owner)
{
    if (!callback || repeat == 0) return 0;
    const bool hasOwner = !owner.expired();
    const TimerId id = nextTimerId();
    timers_.push_back(Timer{id, std::move(callback), std::max(0.0, interval), repeat, 0.0, hasOwner, std::move(owner)});
    return id;
}

void Scheduler::unschedule(TimerId id)
{
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

bool Scheduler::isScheduled(TimerId id) const
{
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

void Scheduler::clear()
{
    auto dropped = std::move(timers_);
    timers_.clear();
}

void Scheduler::step(double dt)
{
    // Timers added during this step first run on the next one.
    std::vector<TimerId> ids;
    ids.reserve(timers_.size());
    for (const auto& t : timers_) ids.push_back(t.id);

    for (TimerId id : ids) {
        auto find = [&] { return std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; }); };
        auto it = find();
        if (it == timers_.end()) continue;
        it->elapsed += dt;
        bool firstCall = true;
        while (true) {
            it = find();
            if (it == timers_.end()) break;
            Timer& timer = *it;
            const bool perStep = timer.interval <= 0;
            if (perStep ? !firstCall : timer.elapsed < timer.interval) break;
            std::shared_ptr<Node> protector;
            if (timer.hasOwner) {
                protector = timer.owner.lock();
                if (!protector || protector->isCleanedUp()) {
                    timers_.erase(it);
                    break;
                }
            }
            const double passed = perStep ? dt : timer.interval;
            if (!perStep) timer.elapsed -= timer.interval;
            auto callback = timer.callback;
            if (timer.remaining != kRepeatForever && --timer.remaining == 0) {
                // Done: gone before its last call, so the call may schedule anew.
                timers_.erase(it);
            }
            firstCall = false;
            runGuarded([&] { callback(passed); });
        }
    }
}

}  // namespace engine
