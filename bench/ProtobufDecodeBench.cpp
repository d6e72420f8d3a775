// Decoding a large reply into a field table and reading every field, against
// protoc-generated code doing the same (heap, no arena). Prints the ratio.
#include "DecodeBench.pb.h"
#include "src/util/ProtobufCodec.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kItems = 1000;
constexpr const char* kGenerated = "BM_GeneratedParse";
constexpr const char* kFieldTable = "BM_FieldTableDecode";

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

// Keeps each benchmark's median when repetitions give one, otherwise its
// fastest run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            const double time = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = time;
            } else if (run.run_type == Run::RT_Iteration) {
                auto [slot, inserted] = fastest_.try_emplace(name, time);
                if (!inserted) slot->second = std::min(slot->second, time);
            }
        }
    }

    double ratio() const { return time(kFieldTable) / time(kGenerated); }

private:
    double time(const std::string& name) const
    {
        if (auto median = medians_.find(name); median != medians_.end()) return median->second;
        if (auto fastest = fastest_.find(name); fastest != fastest_.end()) return fastest->second;
        return std::numeric_limits<double>::quiet_NaN();
    }

    std::map<std::string, double> medians_;
    std::map<std::string, double> fastest_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    google::protobuf::FileDescriptorProto file;
    DecodeBench::ItemList::descriptor()->file()->CopyTo(&file);
    if (!codec().registerFile(file)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("decode/generated ratio: %.2f (target <= 4)\n", reporter.ratio());
    return 0;
}
