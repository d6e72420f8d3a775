// A reply of many small items decoded into a field table, bare and with
// every field of every item read (through the keyed read the screens use,
// and through views), against protoc-generated code parsing the same bytes
// on the heap and on an arena and reading the same fields.
#include "DecodeBench.pb.h"
#include "bench/BenchMain.h"
#include "src/util/protobuf/ProtobufCodec.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.pb.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// The full name, package included, as the codec looks the message up among the registered files.
constexpr const char* kMessage = "DecodeBench.ItemList";

// Builds the reply with the generated classes, once per size, so that every benchmark here parses
// the same bytes. The map's entries do not move, so the returned reference stays valid when other
// sizes are added.
const std::string& replyBytes(std::int64_t items)
{
    static std::map<std::int64_t, std::string> bySize;
    auto [slot, added] = bySize.try_emplace(items);
    if (!added) return slot->second;
    DecodeBench::ItemList list;
    for (std::int64_t i = 0; i < items; ++i) {
        DecodeBench::Item* item = list.add_items();
        // Item 7, for example, gets id 8, item_id 100049, count 7, price 7000, type 2, state 1 and
        // expire_time 1700000007. Nothing is random, so the bytes hold the same values in every
        // run.
        item->set_id(static_cast<std::int32_t>(i + 1));
        item->set_item_id(100000 + 7 * i);
        item->set_count(static_cast<std::int32_t>(i % 100));
        item->set_price(1000LL * i);
        item->set_type(static_cast<std::int32_t>(i % 5));
        item->set_state(static_cast<std::int32_t>(i % 3));
        item->set_expire_time(1700000000LL + i);
    }
    slot->second = list.SerializeAsString();
    return slot->second;
}

// The codec with the benchmark's message registered.
struct Codec {
    Codec()
    {
        // The schema is taken from the descriptor built into the generated code, so the codec and
        // the generated classes work from one definition of the message.
        google::protobuf::FileDescriptorProto file;
        DecodeBench::ItemList::descriptor()->file()->CopyTo(&file);
        codec.registerFile(file);
    }
    ProtobufCodec codec;
};

ProtobufCodec& codec()
{
    // Registered on the first call; later calls only hand out the same codec.
    static Codec instance;
    return instance.codec;
}

// Reads the same seven fields as the two readers of decoded tables below. A field added to or
// dropped from one of them has to change in all three, or the ratios would compare different
// amounts of work. The sum gives the reads a result that depends on each of them.
std::int64_t readAll(const DecodeBench::ItemList& list)
{
    std::int64_t sum = 0;
    for (const auto& item : list.items()) {
        sum += item.id() + item.item_id() + item.count() + item.price() + item.type() + item.state() +
               item.expire_time();
    }
    return sum;
}

// Runs `work` on the reply's bytes each iteration; it gives what it read,
// or nothing when the bytes did not parse.
template <class Work>
void eachIteration(benchmark::State& state, Work work)
{
    // Fetched before the loop, so building the reply is not timed.
    const std::string& bytes = replyBytes(state.range(0));
    for (auto _ : state) {
        const std::optional<std::int64_t> read = work(bytes);
        if (!read) {
            state.SkipWithError("the reply did not parse");
            // SkipWithError does not leave the loop by itself; without the break the empty
            // optional would be dereferenced below.
            break;
        }
        // Makes the sum count as used, so that the compiler cannot drop the reads behind it.
        benchmark::DoNotOptimize(*read);
    }
    countUnits(state, state.range(0), "item");
}

// The decoded list, each item read by `readItem`.
template <class ReadItem>
std::optional<std::int64_t> decodeAndRead(const std::string& bytes, ReadItem readItem)
{
    // The table lives until the function returns, so it outlasts the loop over its items, and its
    // destruction falls within the timed iteration.
    const auto table = codec().decode(kMessage, bytes);
    if (!table) return std::nullopt;
    std::int64_t sum = 0;
    for (const FieldTable& item : (*table)["items"]) sum += readItem(item);
    return sum;
}

// The list is allocated, filled, read and freed within each iteration, so the time covers the
// whole life of the message, as it does for the decoded tables.
void BM_GeneratedHeap(benchmark::State& state)
{
    eachIteration(state, [](const std::string& bytes) -> std::optional<std::int64_t> {
        auto list = std::make_unique<DecodeBench::ItemList>();
        if (!list->ParseFromString(bytes)) return std::nullopt;
        return readAll(*list);
    });
}

void BM_GeneratedArena(benchmark::State& state)
{
    eachIteration(state, [](const std::string& bytes) -> std::optional<std::int64_t> {
        // A new arena for each iteration, so none starts with memory left from the one before. The
        // list belongs to it and must not be deleted; its memory goes with the arena on return,
        // after the sum has been taken.
        google::protobuf::Arena arena;
        auto* list = google::protobuf::Arena::CreateMessage<DecodeBench::ItemList>(&arena);
        if (!list->ParseFromString(bytes)) return std::nullopt;
        return readAll(*list);
    });
}

void BM_Decode(benchmark::State& state)
{
    eachIteration(state, [](const std::string& bytes) -> std::optional<std::int64_t> {
        auto table = codec().decode(kMessage, bytes);
        if (!table) return std::nullopt;
        // The returned 0 says only that the decode succeeded and does not depend on the contents,
        // so the table itself has to be marked as used.
        benchmark::DoNotOptimize(table);
        return 0;
    });
}

void BM_DecodeViewReads(benchmark::State& state)
{
    eachIteration(state, [](const std::string& bytes) {
        return decodeAndRead(bytes, [](const FieldTable& item) {
            // Each field is looked up by name and read through asInt, whatever its declared width,
            // where BM_DecodeReads names the type.
            return item["id"].asInt() + item["item_id"].asInt() + item["count"].asInt() + item["price"].asInt() +
                   item["type"].asInt() + item["state"].asInt() + item["expire_time"].asInt();
        });
    });
}

// The screens' form: each field read for its own type, value or nothing.
void BM_DecodeReads(benchmark::State& state)
{
    eachIteration(state, [](const std::string& bytes) {
        return decodeAndRead(bytes, [](const FieldTable& item) {
            // A read that gives nothing counts as 0 and raises no error, so the names and types
            // here must be kept in step with the message by hand. The first addition already joins
            // a 32-bit and a 64-bit value, so the whole sum is carried in 64 bits.
            return item.read<std::int32_t>("id").value_or(0) + item.read<std::int64_t>("item_id").value_or(0) +
                   item.read<std::int32_t>("count").value_or(0) + item.read<std::int64_t>("price").value_or(0) +
                   item.read<std::int32_t>("type").value_or(0) + item.read<std::int32_t>("state").value_or(0) +
                   item.read<std::int64_t>("expire_time").value_or(0);
        });
    });
}

// The library appends the argument to the name, as in BM_GeneratedHeap/1000. The ratios below
// refer to these names as plain text, so a renamed benchmark has to be renamed there too, or its
// ratio prints as not measured.
BENCHMARK(BM_GeneratedHeap)->Apply(atItemCounts);
BENCHMARK(BM_GeneratedArena)->Apply(atItemCounts);
BENCHMARK(BM_Decode)->Apply(atItemCounts);
BENCHMARK(BM_DecodeViewReads)->Apply(atItemCounts);
BENCHMARK(BM_DecodeReads)->Apply(atItemCounts);

}  // namespace

// Only the first ratio has a target; those with {} are printed without a verdict. All compare time
// per iteration, so in the last one a decode whose cost grows evenly with the items comes out near
// 10, not 1.
std::vector<BenchRatio> benchRatios()
{
    return {
        {"1,000 items: decode + the screens' reads / generated heap parse + reads", "BM_DecodeReads/1000",
         "BM_GeneratedHeap/1000", 1.5},
        {"1,000 items: decode + view reads / generated heap parse + reads", "BM_DecodeViewReads/1000",
         "BM_GeneratedHeap/1000", {}},
        {"1,000 items: decode + the screens' reads / generated arena parse + reads", "BM_DecodeReads/1000",
         "BM_GeneratedArena/1000", {}},
        {"1,000 items: bare decode / generated arena parse + reads", "BM_Decode/1000", "BM_GeneratedArena/1000", {}},
        {"100,000 items: decode + the screens' reads / generated heap parse + reads", "BM_DecodeReads/100000",
         "BM_GeneratedHeap/100000", {}},
        {"bare decode: 100,000 items / 10,000", "BM_Decode/100000", "BM_Decode/10000", {}},
    };
}
