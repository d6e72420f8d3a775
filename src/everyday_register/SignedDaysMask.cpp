/*
 * Unpacks the mask with one shift per day: a mask of 5 (bits 0 and 2) signs days 29 and 31.
 */
#include "src/everyday_register/SignedDaysMask.h"

std::vector<int> signedDaysFromMask(std::int32_t days)
{
    const auto bits = static_cast<std::uint32_t>(days);
    std::vector<int> signedDays(31);
    for (int day = 1; day <= 31; ++day) signedDays[day - 1] = static_cast<int>((bits >> (31 - day)) & 1u);
    return signedDays;
}
