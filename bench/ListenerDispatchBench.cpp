// One reply offered to 64 registered listeners through the command channel,
// against a plain loop over the same callables.
#include "bench/TimeKeepingReporter.h"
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

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double channel = reporter.time("BM_ChannelDispatch");
    const double plain = reporter.time("BM_PlainLoop");
    std::printf("channel: %.1f ns per listener (target <= 100); plain loop: %.1f ns per listener; ratio %.2f\n",
                channel / kListeners, plain / kListeners, channel / plain);
    return 0;
}
