#include "src/util/numbers/RandomSeeding.h"

#include "engine/WallClock.h"
#include "src/util/numbers/RandomSource.h"

void util_random_init() { RandomSource::shared().seed(static_cast<std::uint64_t>(engine::WallClock::nowSeconds())); }

std::int64_t util_get_random(std::int64_t low, std::int64_t high) { return util_get_random_num(low, high); }
