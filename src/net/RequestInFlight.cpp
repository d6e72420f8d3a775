/*
 * Tracks one outstanding request with a flag and a timer on the owner node.
 */
#include "src/net/RequestInFlight.h"

#include "engine/Log.h"
#include "engine/Node.h"

RequestInFlight::RequestInFlight(std::string what) : state_(std::make_shared<State>(State{std::move(what)})) {}

void RequestInFlight::start(engine::Node& owner)
{
    // Cancels the previous timer, which would otherwise end the new request early: started at 0
    // and again at 10 seconds, it expires at 25, not 15.
    finish(owner);
    state_->out = true;
    timeout_ = owner.scheduleOnce(
        [weak = std::weak_ptr<State>(state_)](double) {
            const auto state = weak.lock();
            if (!state || !state->out) return;
            state->out = false;
            engine::logLine(state->what + ": no reply in time; the press is free again");
        },
        kTimeoutSeconds);
}

void RequestInFlight::finish(engine::Node& owner)
{
    state_->out = false;
    owner.unschedule(timeout_);
    timeout_ = 0;
}
