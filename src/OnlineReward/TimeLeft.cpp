/*
 * Splits a number of seconds into hours, minutes and seconds by integer division: 3725 gives 1, 2
 * and 5.
 */
#include "src/OnlineReward/TimeLeft.h"

TimeLeft TimeLeft::of(std::int64_t totalSeconds)
{
    const std::int64_t hours = totalSeconds / 3600;
    const std::int64_t minutes = totalSeconds % 3600 / 60;
    return {hours, minutes, totalSeconds - 3600 * hours - 60 * minutes};
}

std::string twoDigits(std::int64_t value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }
