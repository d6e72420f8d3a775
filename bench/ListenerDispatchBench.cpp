// One reply offered to 64 registered listeners through the command channel,
// against a plain loop over the same callables.
#include "host/RecordingHost.h"
#include "src/net/CommandHandler.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kListeners = 64;

// The channel asks the host to hide its loading indicator before each
// listener; a real host flips a flag, so this one only counts.
class CountingHost : public host::RecordingHost {
public:
    void host_remove_loading() override { ++removals; }
    long removals = 0;
};

struct Listeners {
    Listeners()
    {
        for (int i = 0; i < kListeners; ++i) {
            const int own = 800 + i;
            all.push_back(std::make_shared<CommandHandler::ReplyFunction>(
                [this, own](int command, const std::string& body, int, int) {
                    if (command == own) handled += static_cast<long>(body.size());
                    ++calls;
                }));
        }
    }
    std::vector<CommandHandler::ReplyListener> all;
    long handled = 0;
    long calls = 0;
};

void BM_PlainLoop(benchmark::State& state)
{
    Listeners listeners;
    CountingHost host;
    const std::string body(16, 'x');
    for (auto _ : state) {
        for (const auto& l : listeners.all) {
            host.host_remove_loading();
            (*l)(831, body, 0, 16);
        }
        benchmark::DoNotOptimize(listeners.calls);
    }
    state.SetItemsProcessed(state.iterations() * kListeners);
}

void BM_ChannelDispatch(benchmark::State& state)
{
    Listeners listeners;
    auto host = std::make_shared<CountingHost>();
    host::setCurrent(host);
    for (const auto& l : listeners.all) CommandHandler::funcRegistCommandLitener(l);
    const std::string body(16, 'x');
    for (auto _ : state) {
        CommandHandler::funcReceiveCommandFromHost(831, body, 0, 16);
        benchmark::DoNotOptimize(listeners.calls);
    }
    for (const auto& l : listeners.all) CommandHandler::removeCommandListener(l);
    host::setCurrent(nullptr);
    state.SetItemsProcessed(state.iterations() * kListeners);
}

BENCHMARK(BM_PlainLoop);
BENCHMARK(BM_ChannelDispatch);

// Keeps each run's time per iteration so main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double ns = run.GetAdjustedRealTime();
            if (run.benchmark_name().find("PlainLoop") != std::string::npos) plain = ns;
            if (run.benchmark_name().find("ChannelDispatch") != std::string::npos) channel = ns;
        }
    }
    double plain = 0;
    double channel = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.plain > 0 && reporter.channel > 0) {
        std::printf("channel: %.1f ns per listener (target <= 100); plain loop: %.1f ns per listener; ratio %.2f\n",
                    reporter.channel / kListeners, reporter.plain / kListeners, reporter.channel / reporter.plain);
    }
    return 0;
}
