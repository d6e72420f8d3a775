#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Where the host or the engine calls into the system's code (host entries,
// touches, timers, actions, HTTP completions), an escaping exception is handed
// to one handler instead of unwinding into the caller. The system installs
// its error hook here at start-up; until then the exception is logged.
using UncaughtHandler = std::function<void(std::exception_ptr)>;

void setUncaughtHandler(UncaughtHandler handler);
void reportUncaught(std::exception_ptr error);

template <class F>
void runGuarded(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

}  // namespace engine
