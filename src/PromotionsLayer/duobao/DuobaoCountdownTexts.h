#pragma once

#include <cstdint>
#include <string>

// The countdown's texts for a remaining time: hours without leading zeros,
// minutes and seconds with two digits. Time past the end shows as 0.
struct DuobaoCountdownTexts {
    std::string hours;
    std::string minutes;
    std::string seconds;

    static DuobaoCountdownTexts of(std::int64_t secondsLeft);
    // What the countdown shows once it has run out.
    static DuobaoCountdownTexts ended() { return {"00", "00", "00"}; }
};
