#pragma once

#include <cstdint>

// The experience bar's filling, in whole percents from 0 to 100: the share
// exp / nextexp written with two decimals (as fixed-point formatting rounds
// it), times 100. No experience, or no next level to reach (nextexp 0 or
// less), gives 0; a share above 1 fills the bar.
int experiencePercent(std::int64_t exp, std::int64_t nextexp);
