#pragma once

#include <cstdint>

// Seeds the shared random generator with the current time in whole seconds.
void util_random_init();

// A whole number from `low` to `high`, both included, from the shared
// generator: the same draw as util_get_random_num.
std::int64_t util_get_random(std::int64_t low, std::int64_t high);
