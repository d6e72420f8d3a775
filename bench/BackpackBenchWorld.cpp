/*
 * Prepares the engine, two hosts and the reply's message type for the backpack benchmarks, then
 * opens the backpack screen for them on request. A benchmark picks a host with useHost and passes
 * the bytes from listReply to open, which runs the layer and delivers the reply through the
 * current host; openScreen then finds the layer by its tag in the running scene. The current host
 * is shared by the whole program, so a choice made by one benchmark holds for the next until
 * useHost is called again.
 */
#include "bench/BackpackBenchWorld.h"

#include "bench/BenchMain.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NoDestructor.h"
#include "engine/Scene.h"
#include "src/backpack/BackpackLayer.h"
#include "src/entries.h"
#include "src/net/CommandHandler.h"
#include "src/util/protobuf/ProtobufHelper.h"

#include <nlohmann/json.hpp>

BackpackBenchWorld::BackpackBenchWorld()
    : packed_(std::make_shared<BackpackBenchHost>(BackpackBenchHost::Layout::Packed, kMostItems)),
      scattered_(std::make_shared<BackpackBenchHost>(BackpackBenchHost::Layout::Scattered, kMostItems))
{
    engine::Director::reset();
    const std::string root = LOBBY_RESOURCE_DIR;
    engine::Director::get().fileUtils().setSearchPaths({root, root + "/res"});
    // openScreen searches the running scene, so there must be one before the first open below.
    engine::Director::get().runWithScene(engine::Scene::create());
    // Both hosts hear the channel: the current one is asked to subscribe.
    for (const auto& host : {scattered_, packed_}) {
        host::setCurrent(host);
        CommandHandler::funcRegistReceiveInterface2Host();
    }
    // Must come before the first listReply, which encodes a message of this file and would keep an
    // empty reply if that failed.
    ProtobufHelper::funcRegisterPBFile("src/backpack/backpackpb/LoginServerPackageReloadResp.pb");
    // Samples are taken on a heap as a large open and close leave it, as a
    // host's heap is after some use: else only the first round's samples
    // would find it fresh, and a ratio would depend on which round it took.
    engine::ScopedLogSink quiet([](std::string_view) {});
    useHost(BackpackBenchHost::Layout::Scattered);
    open(listReply(kMostItems));
    if (auto screen = openScreen()) screen->removeFromParent();
    useHost(BackpackBenchHost::Layout::Packed);
}

BackpackBenchWorld& BackpackBenchWorld::get()
{
    // The constructor works on its own members and must not call get(), which would enter this
    // initialisation a second time.
    static engine::NoDestructor<BackpackBenchWorld> world;
    return *world;
}

const std::string& BackpackBenchWorld::listReply(std::int64_t count)
{
    // A std::map never moves its entries, so references handed out earlier stay valid when a reply
    // of another size is added.
    auto [slot, added] = replies_.try_emplace(count);
    if (!added) return slot->second;
    auto items = nlohmann::json::array();
    for (std::int64_t i = 0; i < count; ++i) {
        // The values follow from i alone and repeat in short cycles: item 249 has count 250, item
        // 250 has count 1 again.
        items.push_back({{"id", BackpackBenchHost::kFirstItemId + i}, {"count", 1 + i % 250}, {"type", i % 3},
                         {"stackable", 99}, {"sell", i % 2}, {"itemlevel", 1 + i % 5}, {"itemtype", i % 3}});
    }
    slot->second = ProtobufHelper::funcGetProtobuf().encode(kListReply, {{"items", items}}).value_or("");
    return slot->second;
}

BackpackBenchHost& BackpackBenchWorld::useHost(BackpackBenchHost::Layout layout)
{
    const auto& host = layout == BackpackBenchHost::Layout::Packed ? packed_ : scattered_;
    host::setCurrent(host);
    return *host;
}

void BackpackBenchWorld::open(const std::string& reply)
{
    runBackpackLayer();
    // The layer has to run first, so that it is there when the reply comes. The cast is unchecked
    // and relies on the current host being a RecordingHost, as both bench hosts are.
    static_cast<host::RecordingHost&>(host::current()).deliverReply(831, reply);
}

std::shared_ptr<BackpackLayer> BackpackBenchWorld::openWithoutList()
{
    runBackpackLayer();
    return openScreen();
}

std::shared_ptr<BackpackLayer> BackpackBenchWorld::openScreen() const
{
    return engine::Director::get().getRunningScene()->getChildByTag<BackpackLayer>(BackpackLayer::kRunTag);
}

void timeListDecode(benchmark::State& state)
{
    const std::string& reply = BackpackBenchWorld::get().listReply(state.range(0));
    for (auto _ : state) {
        // The table is made and destroyed within the iteration, so freeing it is part of the
        // measured time.
        auto table = ProtobufHelper::funcGetProtobuf().decode(BackpackBenchWorld::kListReply, reply);
        if (!table) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(table);
    }
    countUnits(state, state.range(0), "item");
}
