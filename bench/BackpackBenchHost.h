#pragma once

#include "host/RecordingHost.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A host as a real one answers the backpack: from its own tables, indexed
// by item, keeping no record of the calls; anything but the catalogue's
// texts of the benchmark's items comes from the recording host's record.
// Each answer is a copy of the host's text, as a real host hands one over.
//
// Packed: the texts lie back to back in item order, all in one block.
// Scattered: each text is allocated apart, in shuffled item order, with
// kScatterSpacing bytes of other data allocated after it, as the tables of
// a real host lie between the rest of its data.
class BackpackBenchHost : public host::RecordingHost {
public:
    enum class Layout { Packed, Scattered };
    static constexpr std::size_t kScatterSpacing = 256;
    static constexpr std::int64_t kFirstItemId = 100001;
    // The attributes the backpack reads of each item, in its order.
    static constexpr int kTextAttributes[] = {1, 2, 17};

    BackpackBenchHost(Layout layout, std::int64_t items);

    host::Value host_call_get_backpackinfo(int attribute, std::int64_t itemId) override;
    host::Value host_call_get_userinfo(int slot) override { return playerField(slot); }

protected:
    void record(std::string) override {}

private:
    // By column (kTextAttributes' order), then by item from kFirstItemId.
    std::vector<std::vector<std::string_view>> texts_;
    std::vector<std::unique_ptr<char[]>> storage_;
};

// The host's own side of the catalogue reads of `items` items from the
// first, as the backpack makes them: the three texts of each item, each
// answer kept. Only the host's look-ups and copies: what the backpack does
// with the answers is not in it.
void readCatalogueAsTheBackpackDoes(host::Host& host, std::int64_t items, std::vector<host::Value>& answers);

// The text of item `index` (from 0) in the column.
std::string benchItemText(std::size_t column, std::int64_t index);
