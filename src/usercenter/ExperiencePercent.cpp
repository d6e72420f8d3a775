/*
 * Turns experience into a bar percentage by rounding through text: 1 of 3 is written "0.33" and
 * gives 33.
 */
#include "src/usercenter/ExperiencePercent.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int experiencePercent(std::int64_t exp, std::int64_t nextexp)
{
    if (exp <= 0 || nextexp <= 0) return 0;
    if (exp >= nextexp) return 100;
    const double share = static_cast<double>(exp) / static_cast<double>(nextexp);
    // Two decimals as "%.2f" writes them: 0.125 gives "0.12", 0.375 "0.38".
    char written[8];
    std::snprintf(written, sizeof written, "%.2f", share);
    // Rounded, not truncated: 0.29 * 100 is slightly below 29 as a double.
    return static_cast<int>(std::lround(std::strtod(written, nullptr) * 100));
}
