#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

// Prints as the console reporter does and keeps each benchmark's time per
// iteration (the median when repetitions give one, else the fastest run),
// so a benchmark's main can print its ratio to a baseline.
class TimeKeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            const double ns = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = ns;
            } else if (run.run_type == Run::RT_Iteration) {
                auto [slot, inserted] = fastest_.try_emplace(name, ns);
                if (!inserted) slot->second = std::min(slot->second, ns);
            }
        }
    }

    // NaN when the benchmark did not run.
    double time(const std::string& name) const
    {
        if (auto median = medians_.find(name); median != medians_.end()) return median->second;
        if (auto fastest = fastest_.find(name); fastest != fastest_.end()) return fastest->second;
        return std::numeric_limits<double>::quiet_NaN();
    }

private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> fastest_;
};
