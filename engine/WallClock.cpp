/*
 * Reads the time through one process-wide source function, which is empty by default and then
 * leaves the system clock in charge. Scoped clocks swap that function and put back the one they
 * found, so nested ones must end in reverse order of creation.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

WallClock::Source& WallClock::source()
{
    static Source installed;
    return installed;
}

std::int64_t WallClock::nowSeconds()
{
    if (const auto& installed = source()) return installed();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalDate WallClock::dateOf(std::int64_t epochSeconds)
{
    const auto moment = static_cast<std::time_t>(epochSeconds);
    std::tm parts{};
    if (!localtime_r(&moment, &parts)) return {};
    // tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

ScopedWallClock::ScopedWallClock(WallClock::Source source) : previous_(std::move(WallClock::source()))
{
    WallClock::source() = std::move(source);
}

ScopedWallClock::ScopedWallClock(std::int64_t fixedEpochSeconds)
    : ScopedWallClock([fixedEpochSeconds] { return fixedEpochSeconds; })
{
}

ScopedWallClock::~ScopedWallClock() { WallClock::source() = std::move(previous_); }

}  // namespace engine
