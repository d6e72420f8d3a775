// The backpack opened by the host on 1,000, 10,000 and 100,000 items, from
// the list reply to the grid built, against the bare decode of the same
// reply; closed, timed by itself; and the growth of the open with the
// catalogue's texts packed and scattered in the host's memory, beside the
// host's own side of the catalogue reads, so that the product's part of the
// growth can be read apart.
#include "bench/BackpackBenchWorld.h"
#include "bench/BenchMain.h"
#include "engine/Log.h"
#include "src/backpack/BackpackLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Layout = BackpackBenchHost::Layout;

void BM_DecodeList(benchmark::State& state) { timeListDecode(state); }

// The open alone: the screen is closed outside the timed part.
void openOn(benchmark::State& state, Layout layout)
{
    auto& world = BackpackBenchWorld::get();
    world.useHost(layout);
    const std::string& reply = world.listReply(state.range(0));
    engine::ScopedLogSink quiet([](std::string_view) {});
    for (auto _ : state) {
        world.open(reply);
        state.PauseTiming();
        auto screen = world.openScreen();
        if (!screen || !screen->pageAt(1)) state.SkipWithError("the grid was not built");
        if (screen) screen->removeFromParent();
        screen.reset();
        state.ResumeTiming();
    }
    world.useHost(Layout::Packed);
    countUnits(state, state.range(0), "item");
}

void BM_OpenBackpack(benchmark::State& state) { openOn(state, Layout::Packed); }
void BM_OpenScattered(benchmark::State& state) { openOn(state, Layout::Scattered); }

// Closed as its close button does: the screen leaves its parent, and with
// its last owner gone it is destroyed.
void BM_CloseBackpack(benchmark::State& state)
{
    auto& world = BackpackBenchWorld::get();
    const std::string& reply = world.listReply(state.range(0));
    engine::ScopedLogSink quiet([](std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        world.open(reply);
        auto screen = world.openScreen();
        if (!screen || !screen->pageAt(1)) state.SkipWithError("the grid was not built");
        state.ResumeTiming();
        if (screen) screen->removeFromParent();
        screen.reset();
    }
    countUnits(state, state.range(0), "item");
}

// The host's side of the open's catalogue reads; its answers are freed
// outside the timed part, as the open keeps them.
void hostSideOf(benchmark::State& state, Layout layout)
{
    auto& host = BackpackBenchWorld::get().useHost(layout);
    std::vector<host::Value> answers;
    answers.reserve(static_cast<std::size_t>(state.range(0)) * std::size(BackpackBenchHost::kTextAttributes));
    for (auto _ : state) {
        readCatalogueAsTheBackpackDoes(host, state.range(0), answers);
        state.PauseTiming();
        answers.clear();
        state.ResumeTiming();
    }
    BackpackBenchWorld::get().useHost(Layout::Packed);
    countUnits(state, state.range(0), "item");
}

void BM_HostSidePacked(benchmark::State& state) { hostSideOf(state, Layout::Packed); }
void BM_HostSideScattered(benchmark::State& state) { hostSideOf(state, Layout::Scattered); }

BENCHMARK(BM_DecodeList)->Apply(atItemCounts);
BENCHMARK(BM_OpenBackpack)->Apply(atItemCounts);
BENCHMARK(BM_CloseBackpack)->Apply(atItemCounts);
BENCHMARK(BM_OpenScattered)->Arg(10000)->Arg(100000);
BENCHMARK(BM_HostSidePacked)->Arg(10000)->Arg(100000);
BENCHMARK(BM_HostSideScattered)->Arg(10000)->Arg(100000);

// The open less the host's side, at a list size.
BenchTime productPart(const char* open, const char* hostSide, const std::string& items)
{
    return BenchTime({std::string(open) + "/" + items}, {std::string(hostSide) + "/" + items});
}

}  // namespace

std::vector<BenchRatio> benchRatios()
{
    const std::string scattered =
        "scattered host (each text apart, in shuffled item order, " +
        std::to_string(BackpackBenchHost::kScatterSpacing) + " bytes of other data after each)";
    return {
        {"open on 1,000 items / bare decode of the list", "BM_OpenBackpack/1000", "BM_DecodeList/1000", 6.0},
        {scattered + ", open on 100,000 items / 10,000, the host's side left out",
         productPart("BM_OpenScattered", "BM_HostSideScattered", "100000"),
         productPart("BM_OpenScattered", "BM_HostSideScattered", "10000"), 12.0},
        {scattered + ", open on 100,000 items / 10,000", "BM_OpenScattered/100000", "BM_OpenScattered/10000", {}},
        {scattered + ", its own side on 100,000 items / 10,000", "BM_HostSideScattered/100000",
         "BM_HostSideScattered/10000", {}},
        {"packed host, open on 100,000 items / 10,000, the host's side left out",
         productPart("BM_OpenBackpack", "BM_HostSidePacked", "100000"),
         productPart("BM_OpenBackpack", "BM_HostSidePacked", "10000"), {}},
        {"packed host, open on 100,000 items / 10,000", "BM_OpenBackpack/100000", "BM_OpenBackpack/10000", {}},
        {"bare decode on 100,000 items / 10,000", "BM_DecodeList/100000", "BM_DecodeList/10000", {}},
        {"close on 100,000 items / 10,000", "BM_CloseBackpack/100000", "BM_CloseBackpack/10000", 12.0},
        {"open on 10,000 items / 1,000", "BM_OpenBackpack/10000", "BM_OpenBackpack/1000", {}},
    };
}
