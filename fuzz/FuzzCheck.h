#pragma once

#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// What every target shares: log lines are dropped (bad input is logged on
// every run), and a broken promise aborts, which libFuzzer reports as a crash
// and keeps the input that caused it.
namespace fuzz {

inline void silenceLog()
{
    static engine::ScopedLogSink sink{[](std::string_view) {}};
}

[[noreturn]] inline void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
