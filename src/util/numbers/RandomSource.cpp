#include "src/util/numbers/RandomSource.h"

#include "engine/Log.h"

#include <string>

RandomSource& RandomSource::shared()
{
    static RandomSource source;
    return source;
}

void RandomSource::seedFromEntropy()
{
    std::random_device device;
    seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

std::int64_t RandomSource::between(std::int64_t low, std::int64_t high)
{
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
}

std::int64_t util_get_random_num(std::int64_t low, std::int64_t high)
{
    if (low > high) {
        engine::logLine("util_get_random_num: empty range " + std::to_string(low) + " to " + std::to_string(high));
        return low;
    }
    return RandomSource::shared().between(low, high);
}
