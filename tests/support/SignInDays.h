#pragma once

#include "engine/WallClock.h"

#include <cstdint>
#include <ctime>
#include <initializer_list>

// Seconds since the epoch of a local date at `hour`, as a server's "now".
inline std::int64_t timeOf(engine::LocalDate date, int hour = 12)
{
    std::tm parts{};
    parts.tm_year = date.year - 1900;
    parts.tm_mon = date.month - 1;
    parts.tm_mday = date.day;
    parts.tm_hour = hour;
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

// The signed-days mask with `days` signed: day 1 is the highest bit.
inline std::int32_t maskOf(std::initializer_list<int> days)
{
    std::uint32_t bits = 0;
    for (int day : days) bits |= 1u << (31 - day);
    return static_cast<std::int32_t>(bits);
}
