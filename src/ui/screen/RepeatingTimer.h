#pragma once

#include "engine/Scheduler.h"

#include <functional>
#include <memory>

namespace engine {
class Node;
}

// A repeating timer a screen starts and stops again: at most one run at a
// time, on its owner's clock, so it stops with the owner's cleanup like any
// node timer. A callback that decides the run is over calls stop() first.
//
//   countdown_.start(*this, bind(&XianliangQianggouLayer::updatedingshiqi), 1);
//   countdown_.stop();
class RepeatingTimer {
public:
    RepeatingTimer() = default;
    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;
    ~RepeatingTimer() { stop(); }

    // Stops a run that is going, then calls `tick` every `interval` seconds.
    void start(engine::Node& owner, std::function<void(double)> tick, double interval);
    void stop();
    bool running() const;
    // The run's timer, 0 while none runs.
    engine::TimerId id() const { return running() ? id_ : 0; }

private:
    std::weak_ptr<engine::Node> owner_;
    engine::TimerId id_ = 0;
};
