// The backpack opened by the host and its item list of 1,000 items handled,
// up to the grid built, against decoding the same list alone (into a field
// table with every field of every item read, as the decode benchmark counts
// decoding).
#include "bench/TimeKeepingReporter.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/RecordingHost.h"
#include "src/backpack/BackpackLayer.h"
#include "src/entries.h"
#include "src/net/CommandHandler.h"
#include "src/util/protobuf/FieldTable.h"
#include "src/util/protobuf/ProtobufHelper.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 1000;
constexpr const char* kListReply = "LoginServerPackageReloadResp.LoginServerPackageReloadResp";

// A real host answers from its own tables and keeps no record of the calls.
class QuietHost : public host::RecordingHost {
public:
    host::Value host_call_get_backpackinfo(int attribute, std::int64_t itemId) override
    {
        return itemAttribute(attribute, itemId);
    }
    host::Value host_call_get_userinfo(int slot) override { return playerField(slot); }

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
        if (!table) state.SkipWithError("decode failed");
        std::int64_t sum = 0;
        for (const FieldTable& item : (*table)["items"]) {
            sum += item["id"].asInt() + item["count"].asInt() + item["type"].asInt() + item["stackable"].asInt() +
                   item["sell"].asInt() + item["itemlevel"].asInt() + item["itemtype"].asInt();
        }
        benchmark::DoNotOptimize(sum);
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

// Repeated, the fastest run kept: other work on the machine only slows runs down.
BENCHMARK(BM_DecodeList)->Repetitions(5);
BENCHMARK(BM_OpenBackpack)->Repetitions(5);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double open = reporter.time("BM_OpenBackpack");
    const double decode = reporter.time("BM_DecodeList");
    std::printf("backpack opened on %d items: %.1f us; the list decoded alone: %.1f us; ratio %.2f (target <= 3)\n",
                kItems, open / 1000, decode / 1000, open / decode);
    return 0;
}
