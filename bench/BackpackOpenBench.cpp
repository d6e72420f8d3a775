// The backpack opened by the host and its item list of 1,000 items handled,
// up to the grid built, against decoding the same list alone.
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/RecordingHost.h"
#include "engine/UiLoader.h"
#include "src/backpack/BackpackLayer.h"
#include "src/entries.h"
#include "src/net/CommandHandler.h"
#include "src/util/ProtobufHelper.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 1000;
constexpr const char* kListReply = "LoginServerPackageReloadResp.LoginServerPackageReloadResp";

// A real host answers from its own tables and keeps no record of the calls.
class QuietHost : public host::RecordingHost {
protected:
    void record(std::string) override {}
};

struct World {
    World()
    {
        engine::Director::reset();
        auto& files = engine::Director::get().fileUtils();
        const std::string root = LOBBY_RESOURCE_DIR;
        files.setSearchPaths({root, root + "/res"});
        engine::Director::get().runWithScene(engine::Scene::create());
        host = std::make_shared<QuietHost>();
        host::setCurrent(host);
        CommandHandler::funcRegistReceiveInterface2Host();
        ProtobufHelper::funcRegisterPBFile("src/backpack/backpackpb/LoginServerPackageReloadResp.pb");

        auto items = nlohmann::json::array();
        for (int i = 0; i < kItems; ++i) {
            const std::int64_t id = 100001 + i;
            items.push_back({{"id", id}, {"count", 1 + i % 250}, {"type", i % 3}, {"stackable", 99},
                             {"sell", i % 2}, {"itemlevel", 1 + i % 5}, {"itemtype", i % 3}});
            host->setItemAttribute(1, id, "道具" + std::to_string(i));
            host->setItemAttribute(2, id, "Picture_Gift01");
            host->setItemAttribute(17, id, "礼包内包含：1000金币,10钻石,冰冻技能x1,锁定技能x1");
        }
        body = ProtobufHelper::funcGetProtobuf().encode(kListReply, {{"items", items}}).value_or("");
    }

    ~World()
    {
        engine::Director::reset();
        host::setCurrent(nullptr);
    }

    std::shared_ptr<QuietHost> host;
    std::string body;
};

void BM_DecodeList(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        auto table = ProtobufHelper::funcGetProtobuf().decode(kListReply, world.body);
        benchmark::DoNotOptimize(table);
    }
}

void BM_OpenBackpack(benchmark::State& state)
{
    World world;
    engine::ScopedLogSink quiet([](std::string_view) {});
    auto scene = engine::Director::get().getRunningScene();
    for (auto _ : state) {
        runBackpackLayer();
        world.host->deliverReply(831, world.body);
        state.PauseTiming();
        auto screen = scene->getChildByTag<BackpackLayer>(BackpackLayer::kRunTag);
        if (!screen || !screen->pageAt(1)) state.SkipWithError("the grid was not built");
        scene->removeAllChildren();
        state.ResumeTiming();
    }
}

void BM_CreateOnly(benchmark::State& state)
{
    World world;
    engine::ScopedLogSink quiet([](std::string_view) {});
    auto scene = engine::Director::get().getRunningScene();
    for (auto _ : state) {
        runBackpackLayer();
        state.PauseTiming();
        scene->removeAllChildren();
        state.ResumeTiming();
    }
}
void BM_Layout(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        auto n = engine::UiLoader::createNode("src/backpack/beibao/backpackLayer.csb");
        benchmark::DoNotOptimize(n);
    }
}
void BM_RegisterPb(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        ProtobufHelper::funcRegisterPBFile("src/backpack/backpackpb/LoginServerPackageReloadResp.pb");
    }
}
void BM_Catalogue(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) {
            auto v = world.host->host_call_get_backpackinfo(17, 100001 + i).toString();
            benchmark::DoNotOptimize(v);
        }
    }
}
void BM_LayoutFromText(benchmark::State& state)
{
    World world;
    auto text = engine::Director::get().fileUtils().getStringFromFile("src/backpack/beibao/backpackLayer.layout.json").value_or("");
    for (auto _ : state) {
        auto n = engine::UiLoader::createNodeFromString(text, "x");
        benchmark::DoNotOptimize(n);
    }
}
void BM_JsonParse(benchmark::State& state)
{
    World world;
    auto text = engine::Director::get().fileUtils().getStringFromFile("src/backpack/beibao/backpackLayer.layout.json").value_or("");
    for (auto _ : state) {
        auto n = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_LayoutFromText);
BENCHMARK(BM_JsonParse);
BENCHMARK(BM_CreateOnly);
BENCHMARK(BM_Layout);
BENCHMARK(BM_RegisterPb);
BENCHMARK(BM_Catalogue);
BENCHMARK(BM_DecodeList);
BENCHMARK(BM_OpenBackpack);

// Keeps each run's time per iteration so main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double ns = run.GetAdjustedRealTime();
            if (run.benchmark_name().find("DecodeList") != std::string::npos) decode = ns;
            if (run.benchmark_name().find("OpenBackpack") != std::string::npos) open = ns;
        }
    }
    double decode = 0;
    double open = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.decode > 0 && reporter.open > 0) {
        std::printf("backpack opened on %d items: %.1f us; the list decoded alone: %.1f us; ratio %.2f (target <= 3)\n",
                    kItems, reporter.open / 1000, reporter.decode / 1000, reporter.open / reporter.decode);
    }
    return 0;
}
