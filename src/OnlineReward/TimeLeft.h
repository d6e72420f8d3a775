#pragma once

#include <cstdint>
#include <string>

// Seconds until the next online-time step, split for display.
struct TimeLeft {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;

    static TimeLeft of(std::int64_t totalSeconds);
};

// A whole number with a "0" in front when below 10.
std::string twoDigits(std::int64_t value);
