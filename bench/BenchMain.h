#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The one main() of the benchmark programs (BenchMain.cpp). It starts a
// thread before measuring, as the product always has one (so shared_ptr
// counts are atomic); runs every benchmark once a round, round after round,
// so that the two sides of a ratio share the machine's state; and prints
// each benchmark's median and minimum, then each program's ratios as the
// ratio of medians with the ratio of minimums beside it.

// One line of a program's verdict: numerator / denominator, both by their
// full names ("BM_Open/1000").
struct BenchRatio {
    std::string label;
    std::string numerator;
    std::string denominator;
    // The target, when there is one.
    std::optional<double> atMost;
    // Compares the time per unit (see countUnits) instead of per iteration.
    bool perUnit = false;
};

// Defined by each benchmark program.
std::vector<BenchRatio> benchRatios();

// Says that one iteration handles `count` units (items, listeners), so that
// the summary prints the time per unit too.
void countUnits(benchmark::State& state, std::int64_t count, const char* unit);

// Registers a benchmark at 1,000, 10,000 and 100,000 items.
void atItemCounts(benchmark::internal::Benchmark* benchmark);
