// The backpack opened by the host on 1,000, 10,000 and 100,000 items, up to
// the grid built, and closed again, against the bare decode of the same
// item list.
#include "bench/BenchMain.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NoDestructor.h"
#include "engine/Scene.h"
#include "host/RecordingHost.h"
#include "src/backpack/BackpackLayer.h"
#include "src/entries.h"
#include "src/net/CommandHandler.h"
#include "src/util/protobuf/ProtobufHelper.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kMostItems = 100000;
constexpr std::int64_t kFirstItemId = 100001;
constexpr const char* kListReply = "LoginServerPackageReloadResp.LoginServerPackageReloadResp";

// A real host answers from its own tables, indexed by item, and keeps no
// record of the calls. The catalogue's texts of the benchmark's items are
// kept in arrays by id, so that what is measured is the backpack rather
// than a test host's ordered map; anything else comes from the recording
// host's record.
class QuietHost : public host::RecordingHost {
public:
    void setItemText(int attribute, std::int64_t itemId, std::string text)
    {
        const auto column = static_cast<std::size_t>(attribute);
        if (texts_.size() <= column) texts_.resize(column + 1);
        const auto slot = static_cast<std::size_t>(itemId - kFirstItemId);
        if (texts_[column].size() <= slot) texts_[column].resize(slot + 1);
        texts_[column][slot] = std::move(text);
    }

    host::Value host_call_get_backpackinfo(int attribute, std::int64_t itemId) override
    {
        const auto column = static_cast<std::size_t>(attribute);
        const auto slot = static_cast<std::size_t>(itemId - kFirstItemId);
        if (attribute >= 0 && itemId >= kFirstItemId && column < texts_.size() && slot < texts_[column].size()) {
            return texts_[column][slot];
        }
        return itemAttribute(attribute, itemId);
    }
    host::Value host_call_get_userinfo(int slot) override { return playerField(slot); }

protected:
    void record(std::string) override {}

private:
    // By attribute, then by item id from kFirstItemId.
    std::vector<std::vector<host::Value>> texts_;
};

// Set up once for every benchmark and item count: the catalogue holds the
// largest list's items, and each smaller list is the start of it.
class World {
public:
    World()
    {
        engine::Director::reset();
        auto& files = engine::Director::get().fileUtils();
        const std::string root = LOBBY_RESOURCE_DIR;
        files.setSearchPaths({root, root + "/res"});
        engine::Director::get().runWithScene(engine::Scene::create());
        host_ = std::make_shared<QuietHost>();
        host::setCurrent(host_);
        CommandHandler::funcRegistReceiveInterface2Host();
        ProtobufHelper::funcRegisterPBFile("src/backpack/backpackpb/LoginServerPackageReloadResp.pb");
        for (std::int64_t i = 0; i < kMostItems; ++i) {
            const std::int64_t id = kFirstItemId + i;
            host_->setItemText(1, id, "道具" + std::to_string(i));
            host_->setItemText(2, id, "Picture_Gift01");
            host_->setItemText(17, id, "礼包内包含：1000金币,10钻石,冰冻技能x1,锁定技能x1");
        }
    }

    static World& get()
    {
        static engine::NoDestructor<World> world;
        return *world;
    }

    const std::string& listReply(std::int64_t count)
    {
        auto [slot, added] = replies_.try_emplace(count);
        if (!added) return slot->second;
        auto items = nlohmann::json::array();
        for (std::int64_t i = 0; i < count; ++i) {
            items.push_back({{"id", kFirstItemId + i}, {"count", 1 + i % 250}, {"type", i % 3}, {"stackable", 99},
                             {"sell", i % 2}, {"itemlevel", 1 + i % 5}, {"itemtype", i % 3}});
        }
        slot->second = ProtobufHelper::funcGetProtobuf().encode(kListReply, {{"items", items}}).value_or("");
        return slot->second;
    }

    // The host opens the backpack and answers its list request.
    void open(const std::string& reply)
    {
        runBackpackLayer();
        host_->deliverReply(831, reply);
    }

    std::shared_ptr<BackpackLayer> openScreen() const
    {
        return engine::Director::get().getRunningScene()->getChildByTag<BackpackLayer>(BackpackLayer::kRunTag);
    }

private:
    std::shared_ptr<QuietHost> host_;
    std::map<std::int64_t, std::string> replies_;
};

void BM_DecodeList(benchmark::State& state)
{
    const std::string& reply = World::get().listReply(state.range(0));
    for (auto _ : state) {
        auto table = ProtobufHelper::funcGetProtobuf().decode(kListReply, reply);
        if (!table) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(table);
    }
    countUnits(state, state.range(0), "item");
}

void BM_OpenBackpack(benchmark::State& state)
{
    World& world = World::get();
    const std::string& reply = world.listReply(state.range(0));
    engine::ScopedLogSink quiet([](std::string_view) {});
    for (auto _ : state) {
        world.open(reply);
        state.PauseTiming();
        auto screen = world.openScreen();
        if (!screen || !screen->pageAt(1)) state.SkipWithError("the grid was not built");
        if (screen) screen->removeFromParent();
        state.ResumeTiming();
    }
    countUnits(state, state.range(0), "item");
}

// Closed as its close button does: the screen leaves its parent, and with
// its last owner gone it is destroyed.
void BM_CloseBackpack(benchmark::State& state)
{
    World& world = World::get();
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

BENCHMARK(BM_DecodeList)->Apply(atItemCounts);
BENCHMARK(BM_OpenBackpack)->Apply(atItemCounts);
BENCHMARK(BM_CloseBackpack)->Apply(atItemCounts);

}  // namespace

std::vector<BenchRatio> benchRatios()
{
    return {
        {"open on 1,000 items / bare decode of the list", "BM_OpenBackpack/1000", "BM_DecodeList/1000", 4.0},
        {"open on 100,000 items / 10,000", "BM_OpenBackpack/100000", "BM_OpenBackpack/10000", 12.0},
        {"close on 100,000 items / 10,000", "BM_CloseBackpack/100000", "BM_CloseBackpack/10000", 12.0},
        {"open on 10,000 items / 1,000", "BM_OpenBackpack/10000", "BM_OpenBackpack/1000", {}},
        {"close on 10,000 items / 1,000", "BM_CloseBackpack/10000", "BM_CloseBackpack/1000", {}},
    };
}
