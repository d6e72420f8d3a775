#pragma once

#include "engine/ObserverList.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace engine {

class Node;

using TimerId = std::uint64_t;  // 0 is never a timer

// Timers on the virtual clock. A repeating timer first fires one interval
// after it was scheduled; a step longer than the interval fires it once per
// interval passed. A timer with an owner runs only while its owner is alive
// and not cleaned up, and its owner is held for the length of each call. A
// timer that has fired its last time is removed before its callback runs.
// Timers scheduled or unscheduled during a step follow the observer list's
// rule: a new one first runs on the next step, an unscheduled one not again.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    // `interval` 0 fires once every step. `repeat` is the number of calls.
    TimerId schedule(std::function<void(double)> callback, double interval, unsigned repeat = kRepeatForever,
                     std::weak_ptr<Node> owner = {});
    void unschedule(TimerId id);
    bool isScheduled(TimerId id) const;
    std::size_t size() const { return timers_.size(); }

    void step(double dt);
    // Drops every timer; callbacks released here may still unschedule.
    void clear();

private:
    struct Timer {
        TimerId id;
        std::function<void(double)> callback;
        double interval;
        unsigned remaining;
        double elapsed;
        bool hasOwner;
        std::weak_ptr<Node> owner;
    };

    using Timers = ObserverList<Timer>;

    // Fires the timer as often as the step allows, until it is done.
    void fire(Timers::Entry& listed, double dt);

    Timers timers_;
    TimerId nextId_ = 1;
};

}  // namespace engine
