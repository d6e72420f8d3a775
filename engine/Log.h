#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// One plain line to standard error. Never pass a password, a verification
// code or a phone number typed by the player.
void logLine(std::string_view line);

// Sends log lines to `sink` instead of standard error while alive; used by
// tests and by the simulator, which shows the log among its own output.
class ScopedLogSink {
public:
    explicit ScopedLogSink(std::function<void(std::string_view)> sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    std::function<void(std::string_view)> previous_;
};

}  // namespace engine
