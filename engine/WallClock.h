#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// A calendar date in the device's local time zone.
struct LocalDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    bool operator==(const LocalDate&) const = default;
};

// Calendar time for the date functions; everything else runs on the
// director's virtual clock. The system clock serves unless a source is
// installed (tests and the simulator pin the date with ScopedWallClock).
class WallClock {
public:
    using Source = std::function<std::int64_t()>;  // seconds since the epoch

    static std::int64_t nowSeconds();
    static LocalDate today() { return dateOf(nowSeconds()); }
    // The local date of a moment given in seconds since the epoch.
    static LocalDate dateOf(std::int64_t epochSeconds);

private:
    friend class ScopedWallClock;
    static Source& source();
};

// Installs a clock source while alive, restoring the previous one after.
class ScopedWallClock {
public:
    explicit ScopedWallClock(WallClock::Source source);
    // A clock that stands at one moment.
    explicit ScopedWallClock(std::int64_t fixedEpochSeconds);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    WallClock::Source previous_;
};

}  // namespace engine
