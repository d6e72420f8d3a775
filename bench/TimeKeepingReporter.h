#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

// Prints as the console reporter does and keeps each benchmark's fastest
// time per iteration over its repetitions (other work on the machine only
// slows runs down), so a benchmark's main can print its ratio to a baseline.
class TimeKeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double ns = run.GetAdjustedCPUTime();
            auto [slot, inserted] = fastest_.try_emplace(run.run_name.function_name, ns);
            if (!inserted) slot->second = std::min(slot->second, ns);
        }
    }

    // NaN when the benchmark did not run.
    double time(const std::string& name) const
    {
        auto found = fastest_.find(name);
        return found == fastest_.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
    }

private:
    std::map<std::string, double> fastest_;
};
