/*
 * Runs the program's benchmarks for a number of rounds into a single reporter, then prints the
 * summaries and the ratios that benchRatios() lists. Because the reporter outlives the rounds, the
 * summaries are taken after the last of them. For each ratio, printRatio has timeOf reduce both
 * sides to one median and one minimum and divides them.
 */
#include "bench/BenchMain.h"

#include "bench/SampleReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr int kDefaultRounds = 9;
constexpr std::string_view kRoundsFlag = "--rounds=";
// Short runs, many rounds: the median then needs no long quiet spell.
constexpr std::string_view kDefaultMinTime = "--benchmark_min_time=0.05";

// The side's median and minimum; std::nullopt when a benchmark of it did not run.
std::optional<SampleReporter::Summary> timeOf(const SampleReporter& reporter, const BenchTime& time)
{
    SampleReporter::Summary total;
    // The first pass adds and the second subtracts: added medians of 30 and 20 less a taken one of
    // 10 give 40. Medians are summed benchmark by benchmark, not round by round.
    for (const auto* names : {&time.added, &time.taken}) {
        const double sign = names == &time.added ? 1 : -1;
        for (const auto& name : *names) {
            const auto part = reporter.summary(name);
            // One missing name voids the whole side, for instance when a command-line filter left
            // that benchmark out; a partial sum would look like a real time.
            if (!part) return std::nullopt;
            total.median += sign * part->median;
            total.minimum += sign * part->minimum;
            // The units of the side's first benchmark.
            if (total.units == 0) total.units = part->units;
        }
    }
    return total;
}

void printRatio(const SampleReporter& reporter, const BenchRatio& ratio)
{
    const auto top = timeOf(reporter, ratio.numerator);
    const auto bottom = timeOf(reporter, ratio.denominator);
    std::printf("%s: ", ratio.label.c_str());
    if (!top || !bottom) {
        std::printf("not measured\n");
        return;
    }
    // Time per unit on both sides equals the plain ratio times bottom units over top units: 20 ms
    // for 100000 items against 1 ms for 10000 gives 20 * 0.1 = 2. Without units on both sides the
    // ratio stays per iteration.
    const double scale = ratio.perUnit && top->units > 0 && bottom->units > 0 ? bottom->units / top->units : 1.0;
    const double ofMedians = top->median / bottom->median * scale;
    const double ofMinimums = top->minimum / bottom->minimum * scale;
    std::printf("%.2f (minimums %.2f)", ofMedians, ofMinimums);
    if (ratio.atMost) {
        // Judged on the unrounded ratio of medians: 1.504 against a target of 1.5 prints as 1.50
        // and is NOT MET.
        std::printf("; target at most %.1f: %s", *ratio.atMost, ofMedians <= *ratio.atMost ? "met" : "NOT MET");
    }
    std::printf("\n");
}

}  // namespace

void countUnits(benchmark::State& state, std::int64_t count, const char* unit)
{
    state.counters["units"] = static_cast<double>(count);
    state.SetLabel(unit);
}

void atItemCounts(benchmark::internal::Benchmark* benchmark)
{
    for (const std::int64_t items : {1000, 10000, 100000}) benchmark->Arg(items);
}

int main(int argc, char** argv)
{
    // The product always runs threads; from the first one on, shared_ptr
    // counts are changed atomically, and that is what gets measured.
    std::promise<void> finished;
    // Blocks on the future until the end of main, so it exists during the measuring without taking
    // processor time from it.
    std::thread companion([done = finished.get_future()] { done.wait(); });

    int rounds = kDefaultRounds;
    // Flags given on the command line come after, and win.
    std::string minTime(kDefaultMinTime);
    std::vector<char*> args{argv[0], minTime.data()};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kRoundsFlag)) {
            // The flag is kept out of args, as the library would report it as unrecognized. atoi
            // gives 0 for text that is no number, so both --rounds=0 and --rounds=x run one round.
            rounds = std::max(1, std::atoi(argv[i] + kRoundsFlag.size()));
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    // Takes out the flags it knows and lowers count, so what is left after the program name is
    // unrecognized.
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    SampleReporter reporter;
    for (int round = 1; round <= rounds; ++round) {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::fprintf(stderr, "round %d of %d done\n", round, rounds);
    }
    benchmark::Shutdown();

    reporter.printSummaries(std::cout);
    // The ratios are written with printf, so the stream is emptied first to keep the summaries
    // ahead of them.
    std::cout.flush();
    for (const BenchRatio& ratio : benchRatios()) printRatio(reporter, ratio);

    // Must come before the join, since the thread ends only once the future is ready.
    finished.set_value();
    companion.join();
    return 0;
}
