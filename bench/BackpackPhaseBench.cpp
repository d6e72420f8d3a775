// Each required step of the backpack's open on 1,000 items, timed alone:
// the decode of the list reply, the item records, the catalogue reads (and
// the host's side of them apart), the cells, the four pages' inits and the
// grid; and the per-item work as the open does it, from the decoded table to
// the records and the cells, host calls included, page inits excluded.
#include "bench/BackpackBenchWorld.h"
#include "bench/BenchMain.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "src/backpack/BackpackCells.h"
#include "src/backpack/BackpackHostData.h"
#include "src/backpack/BackpackLayer.h"
#include "src/backpack/BackpackListLayer.h"
#include "src/backpack/BackpackModel.h"
#include "src/backpack/CatalogueTextTable.h"
#include "src/backpack/PropRecord.h"
#include "src/util/protobuf/FieldTable.h"
#include "src/util/protobuf/ProtobufHelper.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kPhaseItems = 1000;
// Iterations between pauses of the clock, for the steps that need fresh
// state: a pause costs about a microsecond.
constexpr std::int64_t kBatch = 16;

// The decoded list reply's items.
const FieldTable& decodedItems(std::int64_t count)
{
    static std::map<std::int64_t, FieldTable> byCount;
    auto [slot, added] = byCount.try_emplace(count);
    if (added) {
        const auto& reply = BackpackBenchWorld::get().listReply(count);
        slot->second =
            ProtobufHelper::funcGetProtobuf().decode(BackpackBenchWorld::kListReply, reply).value_or(FieldTable{})["items"];
    }
    return slot->second;
}

std::vector<PropRecord> recordsOf(const FieldTable& items)
{
    std::vector<PropRecord> records;
    records.reserve(items.size());
    for (const auto& item : items) records.push_back(PropRecord::fromFields(item));
    return records;
}

void BM_DecodeList(benchmark::State& state) { timeListDecode(state); }

void BM_Records(benchmark::State& state)
{
    const FieldTable& items = decodedItems(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(recordsOf(items));
    countUnits(state, state.range(0), "item");
}

// The three catalogue reads of each item into the model's text table.
void BM_CatalogueReads(benchmark::State& state)
{
    BackpackBenchWorld::get().useHost(BackpackBenchHost::Layout::Packed);
    const auto records = recordsOf(decodedItems(state.range(0)));
    std::vector<CatalogueTextTable> tables(kBatch);
    timedInBatches(
        state, kBatch, [&] { for (auto& table : tables) table.reserve(records.size()); },
        [&](std::int64_t k) {
            auto& table = tables[static_cast<std::size_t>(k)];
            for (const auto& record : records) {
                table.add([&] { return BackpackHost::catalogueTexts(record.id); });
            }
        },
        [&] { for (auto& table : tables) table.clear(); });
    countUnits(state, state.range(0), "item");
}

// The host's own side of those reads alone.
void BM_CatalogueHostSide(benchmark::State& state)
{
    auto& host = BackpackBenchWorld::get().useHost(BackpackBenchHost::Layout::Packed);
    std::vector<std::vector<host::Value>> answers(kBatch);
    timedInBatches(
        state, kBatch, [&] { for (auto& batch : answers) batch.reserve(3 * static_cast<std::size_t>(state.range(0))); },
        [&](std::int64_t k) { readCatalogueAsTheBackpackDoes(host, state.range(0), answers[static_cast<std::size_t>(k)]); },
        [&] { for (auto& batch : answers) batch.clear(); });
    countUnits(state, state.range(0), "item");
}

void BM_Cells(benchmark::State& state)
{
    const auto records = recordsOf(decodedItems(state.range(0)));
    std::vector<std::optional<BackpackCells>> cells(kBatch);
    timedInBatches(
        state, kBatch, [&] { for (auto& built : cells) built.emplace(); },
        [&](std::int64_t k) { cells[static_cast<std::size_t>(k)]->classify(records, &BackpackHost::isForSale); },
        [&] { for (auto& built : cells) built.reset(); });
    countUnits(state, state.range(0), "item");
}

// The four pages made, their layouts loaded, and shown on the screen.
void BM_PageInits(benchmark::State& state)
{
    auto& world = BackpackBenchWorld::get();
    engine::ScopedLogSink quiet([](std::string_view) {});
    const auto screen = world.openWithoutList();
    std::vector<std::shared_ptr<engine::Layer>> containers(kBatch);
    timedInBatches(
        state, kBatch, [] {},
        [&](std::int64_t k) {
            auto& container = containers[static_cast<std::size_t>(k)];
            container = engine::Layer::create();
            for (int page = 1; page <= BackpackCells::kPages; ++page) {
                container->addChild(BackpackListLayer::create(page, screen));
            }
            screen->addChild(container);
        },
        [&] {
            for (auto& container : containers) container->removeFromParent();
            for (auto& container : containers) container.reset();
        });
    screen->removeFromParent();
}

// The first page's grid of 28 cells, built on a page that is shown.
void BM_Grid(benchmark::State& state)
{
    auto& world = BackpackBenchWorld::get();
    engine::ScopedLogSink quiet([](std::string_view) {});
    world.open(world.listReply(kPhaseItems));
    const auto screen = world.openScreen();
    const auto& cells = screen->model().page(1);
    std::vector<std::shared_ptr<BackpackListLayer>> pages(kBatch);
    timedInBatches(
        state, kBatch,
        [&] {
            for (auto& page : pages) {
                page = BackpackListLayer::create(1, screen);
                screen->addChild(page);
            }
        },
        [&](std::int64_t k) { pages[static_cast<std::size_t>(k)]->setData(cells); },
        [&] {
            for (auto& page : pages) page->removeFromParent();
            for (auto& page : pages) page.reset();
        });
    screen->removeFromParent();
}

// Records, catalogue texts, marks and cells, as the open makes them.
void BM_PerItem(benchmark::State& state)
{
    BackpackBenchWorld::get().useHost(BackpackBenchHost::Layout::Packed);
    const FieldTable& items = decodedItems(state.range(0));
    const std::int64_t batch = state.range(0) > kPhaseItems ? 1 : kBatch;
    std::vector<std::optional<BackpackModel>> models(static_cast<std::size_t>(batch));
    timedInBatches(
        state, batch,
        [&] {
            for (auto& model : models) model.emplace(BackpackModel::Catalogue{&BackpackHost::catalogueTexts, &BackpackHost::isForSale});
        },
        [&](std::int64_t k) { models[static_cast<std::size_t>(k)]->recvPropListData(items); },
        [&] { for (auto& model : models) model.reset(); });
    countUnits(state, state.range(0), "item");
}

BENCHMARK(BM_DecodeList)->Arg(kPhaseItems);
BENCHMARK(BM_Records)->Arg(kPhaseItems);
BENCHMARK(BM_CatalogueReads)->Arg(kPhaseItems);
BENCHMARK(BM_CatalogueHostSide)->Arg(kPhaseItems);
BENCHMARK(BM_Cells)->Arg(kPhaseItems);
BENCHMARK(BM_PageInits);
BENCHMARK(BM_Grid);
BENCHMARK(BM_PerItem)->Apply(atItemCounts);

const std::string kDecode = "BM_DecodeList/1000";

}  // namespace

std::vector<BenchRatio> benchRatios()
{
    return {
        {"per-item work on 1,000 items / bare decode", "BM_PerItem/1000", kDecode.c_str(), 2.5},
        {"the phases summed (the open's floor) / bare decode",
         BenchTime({kDecode, "BM_Records/1000", "BM_CatalogueReads/1000", "BM_Cells/1000", "BM_PageInits", "BM_Grid"}),
         kDecode.c_str(), {}},
        {"records / bare decode", "BM_Records/1000", kDecode.c_str(), {}},
        {"catalogue reads / bare decode", "BM_CatalogueReads/1000", kDecode.c_str(), {}},
        {"catalogue reads, the host's side left out / bare decode",
         BenchTime({"BM_CatalogueReads/1000"}, {"BM_CatalogueHostSide/1000"}), kDecode.c_str(), {}},
        {"the host's side of the catalogue reads / bare decode", "BM_CatalogueHostSide/1000", kDecode.c_str(), {}},
        {"cells / bare decode", "BM_Cells/1000", kDecode.c_str(), {}},
        {"four page inits / bare decode", "BM_PageInits", kDecode.c_str(), {}},
        {"grid / bare decode", "BM_Grid", kDecode.c_str(), {}},
        {"per-item work on 100,000 items / 10,000", "BM_PerItem/100000", "BM_PerItem/10000", {}},
    };
}
