#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The one main() of the benchmark programs (BenchMain.cpp). It starts a
// thread before measuring, as the product always has one (so shared_ptr
// counts are atomic); runs every benchmark once a round, round after round,
// so that the two sides of a ratio share the machine's state; and prints
// each benchmark's median and minimum, then each program's ratios as the
// ratio of medians with the ratio of minimums beside it.

// One side of a ratio: a benchmark by its full name ("BM_Open/1000"), or
// the medians (and minimums) of several added, less those of others: the
// phases of an open summed, or an open with the host's own time left out.
struct BenchTime {
    BenchTime(const char* name) : added{name} {}
    BenchTime(std::vector<std::string> addedNames, std::vector<std::string> takenNames = {})
        : added(std::move(addedNames)), taken(std::move(takenNames))
    {
    }

    std::vector<std::string> added;
    std::vector<std::string> taken;
};

// One line of a program's verdict: numerator / denominator.
struct BenchRatio {
    std::string label;
    BenchTime numerator;
    BenchTime denominator;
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

// Runs `run` in batches of `batch` iterations, with `prepare` and `discard`
// around each batch outside the timed part: what an iteration sets up or
// frees is not measured, and pausing the clock, which costs about as much as
// a small phase, is paid once a batch.
template <class Prepare, class Run, class Discard>
void timedInBatches(benchmark::State& state, std::int64_t batch, Prepare prepare, Run run, Discard discard)
{
    while (state.KeepRunningBatch(batch)) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        for (std::int64_t i = 0; i < batch; ++i) run(i);
        state.PauseTiming();
        discard();
        state.ResumeTiming();
    }
}
