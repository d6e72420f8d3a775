// One reply offered through the command channel to 64 and to 1,024
// registered listeners, against a plain loop over the same callables.
#include "bench/BenchMain.h"
#include "host/RecordingHost.h"
#include "src/net/CommandHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The channel asks the host to hide its loading indicator before each
// listener; a real host flips a flag, so this one only counts.
class CountingHost : public host::RecordingHost {
public:
    void host_remove_loading() override { ++removals; }
    long removals = 0;
};

// Each callable captures `this`, so the object must stay where it was built and outlive every
// call; a copy's callables would still count into the first object.
struct Listeners {
    explicit Listeners(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Commands run from 800 upwards, so 831 belongs to the listener at i = 31. Exactly one
            // listener matches it at either size, and `handled` grows by the 16 bytes of the body
            // per pass while `calls` grows by the number of listeners.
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
    Listeners listeners(static_cast<int>(state.range(0)));
    CountingHost host;
    const std::string body(16, 'x');
    for (auto _ : state) {
        for (const auto& l : listeners.all) {
            // The loop makes the same host call before each listener as the channel does, so the
            // ratio shows the cost of the channel itself.
            host.host_remove_loading();
            (*l)(831, body, 0, 16);
        }
        benchmark::DoNotOptimize(listeners.calls);
    }
    countUnits(state, state.range(0), "listener");
}

void BM_ChannelDispatch(benchmark::State& state)
{
    Listeners listeners(static_cast<int>(state.range(0)));
    auto host = std::make_shared<CountingHost>();
    host::setCurrent(host);
    // Registered ahead of the timed loop, so only the dispatch is measured.
    for (const auto& l : listeners.all) CommandHandler::funcRegistCommandLitener(l);
    const std::string body(16, 'x');
    for (auto _ : state) {
        CommandHandler::funcReceiveCommandFromHost(831, body, 0, 16);
        benchmark::DoNotOptimize(listeners.calls);
    }
    // The callables point into `listeners`, so they are taken off the channel before it goes out
    // of scope.
    for (const auto& l : listeners.all) CommandHandler::removeCommandListener(l);
    host::setCurrent(nullptr);
    countUnits(state, state.range(0), "listener");
}

BENCHMARK(BM_PlainLoop)->Arg(64)->Arg(1024);
BENCHMARK(BM_ChannelDispatch)->Arg(64)->Arg(1024);

}  // namespace

// The ratios compare time per listener, so a cost that grows in step with the number of listeners
// comes out near 1. Those with an empty target are printed without a verdict.
std::vector<BenchRatio> benchRatios()
{
    return {
        {"channel per listener, 1,024 listeners against 64", "BM_ChannelDispatch/1024", "BM_ChannelDispatch/64", 1.5,
         true},
        {"channel against the plain loop, 64 listeners", "BM_ChannelDispatch/64", "BM_PlainLoop/64", {}, true},
        {"channel against the plain loop, 1,024 listeners", "BM_ChannelDispatch/1024", "BM_PlainLoop/1024", {}, true},
    };
}
