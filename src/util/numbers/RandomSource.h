#pragma once

#include <cstdint>
#include <random>

// The one random generator the whole program shares. The launcher seeds it
// once at start-up; tests fix it with seed().
class RandomSource {
public:
    static RandomSource& shared();

    void seed(std::uint64_t value) { engine_.seed(value); }
    // From the system's entropy source; the launcher's start-up seeding.
    void seedFromEntropy();

    // A whole number from `low` to `high`, both included, each equally likely.
    std::int64_t between(std::int64_t low, std::int64_t high);

private:
    std::mt19937_64 engine_;
};

// A whole number from `low` to `high`, both included, drawn from the shared
// generator, which it neither seeds nor reseeds. `low` above `high` is logged
// and gives `low`.
std::int64_t util_get_random_num(std::int64_t low, std::int64_t high);
