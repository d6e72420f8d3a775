/*
 * Collects the runs reported by the benchmark library and sums them up by benchmark name.
 * ReportRuns appends a sample for each successful run; summary works out the figures from the
 * samples held at that moment, and printSummaries goes through it for every name. Since the map
 * sorts by name, order_ separately keeps the order of first appearance.
 */
#include "bench/SampleReporter.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

std::string formatDuration(double nanoseconds)
{
    char text[32];
    if (nanoseconds < 1e3) {
        std::snprintf(text, sizeof text, "%.1f ns", nanoseconds);
    } else if (nanoseconds < 1e6) {
        std::snprintf(text, sizeof text, "%.1f us", nanoseconds / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
    }
    return text;
}

bool SampleReporter::ReportContext(const Context& context)
{
    // Each round reports the context again; the machine does not change.
    if (!contextShown_) PrintBasicContext(&GetErrorStream(), context);
    contextShown_ = true;
    return true;
}

void SampleReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // With repetitions the library also reports aggregates such as the mean; counted as
        // samples, they would distort the median.
        if (run.run_type != Run::RT_Iteration) continue;
        const std::string name = run.benchmark_name();
        // A failed run leaves no sample, so a benchmark that fails every round gets no entry at
        // all.
        if (run.error_occurred) {
            GetErrorStream() << name << ": " << run.error_message << '\n';
            continue;
        }
        auto [slot, added] = samples_.try_emplace(name);
        if (added) order_.push_back(name);
        // The time comes in the run's own unit. Dividing by the multiplier gives seconds: 45.3 us
        // / 1e6 * 1e9 = 45,300 ns.
        slot->second.nanoseconds.push_back(run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                                           1e9);
        const auto units = run.counters.find("units");
        if (units != run.counters.end()) {
            slot->second.units = units->second.value;
            slot->second.unit = run.report_label;
        }
    }
}

std::optional<SampleReporter::Summary> SampleReporter::summary(const std::string& name) const
{
    const auto found = samples_.find(name);
    if (found == samples_.end() || found->second.nanoseconds.empty()) return std::nullopt;
    std::vector<double> sorted = found->second.nanoseconds;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    Summary result;
    // Nine samples give the one at index 4; four give the mean of those at 1 and 2.
    result.median = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    result.minimum = sorted.front();
    result.rounds = sorted.size();
    result.units = found->second.units;
    result.unit = found->second.unit;
    return result;
}

void SampleReporter::printSummaries(std::ostream& out) const
{
    for (const auto& name : order_) {
        const auto result = summary(name);
        if (!result) continue;
        out << name << ": median " << formatDuration(result->median) << ", minimum "
            << formatDuration(result->minimum) << " (" << result->rounds << " rounds)";
        if (result->units > 0) {
            out << "; " << formatDuration(result->median / result->units) << " per " << result->unit;
        }
        out << '\n';
    }
}
