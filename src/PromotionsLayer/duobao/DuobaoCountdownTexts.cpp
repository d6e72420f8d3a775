/*
 * Splits seconds into hours, minutes and seconds, each taken from what the larger unit leaves:
 * 3725 gives "1", "02", "05". Hours do not roll over into days, so 90000 gives "25" hours.
 */
#include "src/PromotionsLayer/duobao/DuobaoCountdownTexts.h"

#include <algorithm>

namespace {

std::string twoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

DuobaoCountdownTexts DuobaoCountdownTexts::of(std::int64_t secondsLeft)
{
    const std::int64_t t = std::max<std::int64_t>(secondsLeft, 0);
    const std::int64_t hours = t / 3600;
    const std::int64_t minutes = (t - 3600 * hours) / 60;
    return {std::to_string(hours), twoDigits(minutes), twoDigits(t - 3600 * hours - 60 * minutes)};
}
