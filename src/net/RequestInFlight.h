#pragma once

#include "engine/Scheduler.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}

// A request that a screen waits on before it takes the same press again, so
// that one grant is never asked for, shown or credited twice. A reply that
// never comes frees the press after a time-out of ours: a lost reply must not
// leave the button dead for the screen's life. The time-out runs on the
// screen's own timers and ends with it.
class RequestInFlight {
public:
    static constexpr double kTimeoutSeconds = 15;

    // `what` names the request in the time-out's log line.
    explicit RequestInFlight(std::string what);

    bool isOut() const { return state_->out; }
    // The request went out from `owner`.
    void start(engine::Node& owner);
    // Its reply came, or the screen forgets it: the press is free again.
    void finish(engine::Node& owner);

private:
    struct State {
        std::string what;
        bool out = false;
    };
    // Shared with the time-out, which holds it weakly.
    std::shared_ptr<State> state_;
    engine::TimerId timeout_ = 0;
};
