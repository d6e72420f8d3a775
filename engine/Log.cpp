/*
 * Lines go to the current sink, or to standard error when it is empty. Each ScopedLogSink restores
 * its predecessor, so nested ones must end in reverse order.
 */
#include "engine/Log.h"

#include <iostream>

namespace engine {
namespace {

std::function<void(std::string_view)>& currentSink()
{
    static std::function<void(std::string_view)> sink;
    return sink;
}

}  // namespace

void logLine(std::string_view line)
{
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    std::cerr << line << '\n';
}

ScopedLogSink::ScopedLogSink(std::function<void(std::string_view)> sink)
    : previous_(std::move(currentSink()))
{
    currentSink() = std::move(sink);
}

ScopedLogSink::~ScopedLogSink() { currentSink() = std::move(previous_); }

}  // namespace engine
