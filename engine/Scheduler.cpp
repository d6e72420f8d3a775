/*
 * Spreads each step of the clock over the listed timers: step walks the list, and fire gives one
 * entry the calls it is due. Callbacks may change the list meanwhile, so fire looks at the entry's
 * removed mark before each call.
 */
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
    // Recorded now, because lock() on an owner that died later looks the same as on one never
    // given.
    const bool hasOwner = !owner.expired();
    const TimerId id = nextTimerId();
    timers_.add(Timer{id, std::move(callback), std::max(0.0, interval), repeat, 0.0, hasOwner, std::move(owner)});
    return id;
}

void Scheduler::unschedule(TimerId id)
{
    timers_.removeFirstIf([id](const Timer& t) { return t.id == id; });
}

bool Scheduler::isScheduled(TimerId id) const
{
    return timers_.containsIf([id](const Timer& t) { return t.id == id; });
}

void Scheduler::clear() { timers_.clear(); }

void Scheduler::step(double dt)
{
    timers_.forEachEntry([&](Timers::Entry& listed) { fire(listed, dt); });
}

void Scheduler::fire(Timers::Entry& listed, double dt)
{
    Timer& timer = listed.value;
    timer.elapsed += dt;
    for (bool firstCall = true; !listed.removed(); firstCall = false) {
        const bool perStep = timer.interval <= 0;
        // An interval of 0 gets one call per step. Otherwise interval 0.5 with a step of 1.2 gives
        // two calls and carries 0.2 over.
        if (perStep ? !firstCall : timer.elapsed < timer.interval) return;
        std::shared_ptr<Node> protector;
        if (timer.hasOwner) {
            protector = timer.owner.lock();
            if (!protector || protector->isCleanedUp()) {
                timers_.removeEntry(listed);
                return;
            }
        }
        const double passed = perStep ? dt : timer.interval;
        // Subtracted before the callback, not zeroed, so the remainder counts towards the next
        // call.
        if (!perStep) timer.elapsed -= timer.interval;
        // Done: gone before its last call, so the call may schedule anew.
        if (timer.remaining != kRepeatForever && --timer.remaining == 0) timers_.removeEntry(listed);
        runGuarded([&] { timer.callback(passed); });
    }
}

}  // namespace engine
