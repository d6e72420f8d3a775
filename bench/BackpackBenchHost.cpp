/*
 * Lays the catalogue texts of all items out in memory once, in one of two layouts, and answers
 * catalogue reads from them by index. The constructor fills storage_ with the bytes and texts_
 * with views into them, so that a read costs a column search, an index and one string copy. The
 * views own nothing, so the blocks in storage_ must stay as long as texts_ is read.
 */
#include "bench/BackpackBenchHost.h"

#include "src/util/lists/MadeInPlace.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>

namespace {

constexpr std::size_t kColumns = std::size(BackpackBenchHost::kTextAttributes);
// Fixed, so that every run scatters the texts alike.
constexpr std::uint32_t kShuffleSeed = 20240531;

std::vector<std::int64_t> shuffledItems(std::int64_t items)
{
    std::vector<std::int64_t> order(static_cast<std::size_t>(items));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(kShuffleSeed));
    return order;
}

}  // namespace

std::string benchItemText(std::size_t column, std::int64_t index)
{
    switch (column) {
    case 0: return "道具" + std::to_string(index);
    case 1: return "Picture_Gift01";
    default: return "礼包内包含：1000金币,10钻石,冰冻技能x1,锁定技能x1";
    }
}

BackpackBenchHost::BackpackBenchHost(Layout layout, std::int64_t items)
    : texts_(kColumns, std::vector<std::string_view>(static_cast<std::size_t>(items)))
{
    // Each text is made twice: first to join them all, so that one block of the exact size can be
    // allocated, then for its length, by which next moves on. Both passes must go through items
    // and columns in the same order, or the views would cut the block in the wrong places. In
    // UTF-8, item 0's texts start at offsets 0, 7 and 21.
    if (layout == Layout::Packed) {
        std::string all;
        for (std::int64_t i = 0; i < items; ++i) {
            for (std::size_t column = 0; column < kColumns; ++column) all += benchItemText(column, i);
        }
        auto& block = storage_.emplace_back(std::make_unique_for_overwrite<char[]>(all.size()));
        std::memcpy(block.get(), all.data(), all.size());
        const char* next = block.get();
        for (std::int64_t i = 0; i < items; ++i) {
            for (std::size_t column = 0; column < kColumns; ++column) {
                const std::size_t length = benchItemText(column, i).size();
                texts_[column][static_cast<std::size_t>(i)] = {next, length};
                next += length;
            }
        }
        return;
    }
    // Two blocks are added per text, its own and the spacing: 100000 items in 3 columns take
    // 600000 entries. Reserving them keeps the vector's own growth from allocating between the
    // texts.
    storage_.reserve(static_cast<std::size_t>(items) * kColumns * 2);
    for (const std::int64_t i : shuffledItems(items)) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            const std::string text = benchItemText(column, i);
            auto& own = storage_.emplace_back(std::make_unique_for_overwrite<char[]>(text.size()));
            std::memcpy(own.get(), text.data(), text.size());
            // Filed under the item's index, not its place in the shuffled order, so look-ups work
            // the same in both layouts.
            texts_[column][static_cast<std::size_t>(i)] = {own.get(), text.size()};
            storage_.emplace_back(std::make_unique<char[]>(kScatterSpacing));
        }
    }
}

host::Value BackpackBenchHost::host_call_get_backpackinfo(int attribute, std::int64_t itemId)
{
    const auto column = std::find(std::begin(kTextAttributes), std::end(kTextAttributes), attribute);
    // Item 100003 gives slot 2. An id below kFirstItemId wraps to a huge value here, and the test
    // below turns it away before the slot is used.
    const auto slot = static_cast<std::size_t>(itemId - kFirstItemId);
    if (column != std::end(kTextAttributes) && itemId >= kFirstItemId && slot < texts_.front().size()) {
        return std::string(texts_[static_cast<std::size_t>(column - std::begin(kTextAttributes))][slot]);
    }
    return itemAttribute(attribute, itemId);
}

// Appends three answers per item without clearing the list first. A caller that has reserved 3 *
// items entries keeps the vector's growth out of what it times.
void readCatalogueAsTheBackpackDoes(host::Host& host, std::int64_t items, std::vector<host::Value>& answers)
{
    // Each answer made in its place in the list, as the backpack keeps it.
    for (std::int64_t i = 0; i < items; ++i) {
        for (const int attribute : BackpackBenchHost::kTextAttributes) {
            const std::int64_t itemId = BackpackBenchHost::kFirstItemId + i;
            answers.emplace_back(
                MadeInPlace{[&host, attribute, itemId] { return host.host_call_get_backpackinfo(attribute, itemId); }});
        }
    }
}
