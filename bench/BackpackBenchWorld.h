#pragma once

#include "bench/BackpackBenchHost.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class BackpackLayer;

// What the backpack benchmarks share, set up once: the engine with the
// resource tree, the item list replies, and a packed and a scattered bench
// host whose catalogues hold the largest list's items (each smaller list
// is the start of it). The packed host is the current one unless a
// benchmark picks the other.
class BackpackBenchWorld {
public:
    static constexpr std::int64_t kMostItems = 100000;
    static constexpr const char* kListReply = "LoginServerPackageReloadResp.LoginServerPackageReloadResp";

    BackpackBenchWorld();
    static BackpackBenchWorld& get();

    // The list reply of `count` items, encoded once.
    const std::string& listReply(std::int64_t count);
    BackpackBenchHost& useHost(BackpackBenchHost::Layout layout);
    // The host opens the backpack and answers its list request.
    void open(const std::string& reply);
    // Opened by the host and left without its list.
    std::shared_ptr<BackpackLayer> openWithoutList();
    std::shared_ptr<BackpackLayer> openScreen() const;

private:
    std::shared_ptr<BackpackBenchHost> packed_;
    std::shared_ptr<BackpackBenchHost> scattered_;
    std::map<std::int64_t, std::string> replies_;
};

// The bare decode of the list reply of state.range(0) items, a benchmark's body.
void timeListDecode(benchmark::State& state);
