#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Keeps every run's CPU time per iteration, one sample a round, and prints
// what they add up to. Runs are summed up by their median: other work on a
// shared machine slows some rounds down, and the median does not follow
// them; the minimum is kept beside it.
class SampleReporter : public benchmark::BenchmarkReporter {
public:
    struct Summary {
        double median = 0;
        double minimum = 0;
        std::size_t rounds = 0;
        // Units an iteration handles; 0 when the benchmark counts none.
        double units = 0;
        std::string unit;
    };

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    // std::nullopt when the benchmark never ran (filtered out, or failed).
    std::optional<Summary> summary(const std::string& name) const;
    // One line a benchmark, in the order they first ran.
    void printSummaries(std::ostream& out) const;

private:
    struct Samples {
        std::vector<double> nanoseconds;
        double units = 0;
        std::string unit;
    };

    bool contextShown_ = false;
    std::vector<std::string> order_;
    std::map<std::string, Samples> samples_;
};

// "812 ns", "45.3 us", "12.0 ms".
std::string formatDuration(double nanoseconds);
