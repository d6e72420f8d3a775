// Decoding a large reply into a field table and reading every field, against
// protoc-generated code doing the same (heap, no arena). Prints the ratio.
#include "DecodeBench.pb.h"
#include "bench/TimeKeepingReporter.h"
#include "src/util/protobuf/ProtobufCodec.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kItems = 1000;

const std::string& replyBytes()
{
    static const std::string bytes = [] {
        DecodeBench::ItemList list;
        for (int i = 0; i < kItems; ++i) {
            DecodeBench::Item* item = list.add_items();
            item->set_id(i + 1);
            item->set_item_id(100000 + 7 * i);
            item->set_count(i % 100);
            item->set_price(1000LL * i);
            item->set_type(i % 5);
            item->set_state(i % 3);
            item->set_expire_time(1700000000LL + i);
        }
        return list.SerializeAsString();
    }();
    return bytes;
}

ProtobufCodec& codec()
{
    static ProtobufCodec instance;
    return instance;
}

void BM_GeneratedParse(benchmark::State& state)
{
    const std::string& bytes = replyBytes();
    for (auto _ : state) {
        auto list = std::make_unique<DecodeBench::ItemList>();
        if (!list->ParseFromString(bytes)) state.SkipWithError("parse failed");
        std::int64_t sum = 0;
        for (const auto& item : list->items()) {
            sum += item.id() + item.item_id() + item.count() + item.price() + item.type() + item.state() +
                   item.expire_time();
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_FieldTableDecode(benchmark::State& state)
{
    const std::string& bytes = replyBytes();
    ProtobufCodec& decoder = codec();
    for (auto _ : state) {
        auto table = decoder.decode("DecodeBench.ItemList", bytes);
        if (!table) state.SkipWithError("decode failed");
        std::int64_t sum = 0;
        for (const FieldTable& item : (*table)["items"]) {
            sum += item["id"].asInt() + item["item_id"].asInt() + item["count"].asInt() + item["price"].asInt() +
                   item["type"].asInt() + item["state"].asInt() + item["expire_time"].asInt();
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_GeneratedParse);
BENCHMARK(BM_FieldTableDecode);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    google::protobuf::FileDescriptorProto file;
    DecodeBench::ItemList::descriptor()->file()->CopyTo(&file);
    if (!codec().registerFile(file)) return 1;
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("decode/generated ratio: %.2f (target <= 4)\n", reporter.time("BM_FieldTableDecode") / reporter.time("BM_GeneratedParse"));
    return 0;
}
