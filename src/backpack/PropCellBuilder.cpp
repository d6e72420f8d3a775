/*
 * Turns item records into numbered grid cells in two passes. build() first walks the records that
 * inDisplayOrder() kept and sorted, splits each with getCountByProp() and appends its cells to one
 * vector. The second pass numbers the cells and sorts them into the full list and the list of
 * their category.
 */
#include "src/backpack/PropCellBuilder.h"

#include "engine/Log.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kTypeCount = 3;

bool knownType(int type) { return type >= 0 && type < kTypeCount; }

// The records with a category, ordered by category and id.
std::vector<const PropRecord*> inDisplayOrder(const std::vector<PropRecord>& props)
{
    std::vector<const PropRecord*> ordered;
    ordered.reserve(props.size());
    for (const auto& prop : props) {
        // Dropping other categories here also keeps the byType index in build() within its three
        // lists.
        if (knownType(prop.type)) ordered.push_back(&prop);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const PropRecord* a, const PropRecord* b) {
        return a->type != b->type ? a->type < b->type : a->id < b->id;
    });
    return ordered;
}

}  // namespace

PropCellBuilder::CellSplit PropCellBuilder::getCountByProp(const PropRecord& prop)
{
    const std::int64_t perCell = std::max<std::int64_t>(1, prop.stackable);
    const std::int64_t count = std::max<std::int64_t>(0, prop.count);
    // With 250 units and a stack of 99 this gives 2 full cells and a rest of 52, so 3 cells of 99,
    // 99 and 52.
    const std::int64_t full = count / perCell;
    const std::int64_t rest = count % perCell;
    // An even split, such as 198 by 99, ends in a full cell; a count of 0 also comes here and
    // yields 0 cells.
    if (rest == 0) return {full, perCell, perCell};
    return {full + 1, perCell, rest};
}

PropCellBuilder::Cells PropCellBuilder::build(const std::vector<PropRecord>& props,
                                              const std::function<bool(std::int64_t id)>& isForSale)
{
    // All cells in one block: a list of a thousand items makes thousands.
    auto block = std::make_shared<std::vector<PropCell>>();
    block->reserve(props.size());
    for (const PropRecord* prop : inDisplayOrder(props)) {
        const auto split = getCountByProp(*prop);
        if (split.cells == 0) {
            if (isForSale(prop->id)) block->emplace_back(*prop, 0);
            continue;
        }
        std::int64_t shown = split.cells;
        if (shown > kMaxCellsPerItem) {
            engine::logLine("backpack: item " + std::to_string(prop->id) + " would fill " + std::to_string(shown) +
                            " cells; showing " + std::to_string(kMaxCellsPerItem));
            shown = kMaxCellsPerItem;
        }
        for (std::int64_t k = 1; k <= shown; ++k) {
            // Compared with the uncut cell count, so a list cut at the limit ends in a full cell.
            block->emplace_back(*prop, k == split.cells ? split.lastUnits : split.fullUnits);
        }
    }

    // Pointers to cells are taken only from here on: growing the block moves its cells and would
    // leave earlier pointers dangling.
    Cells cells;
    cells.all.reserve(block->size());
    int index = 0;
    for (auto& cell : *block) {
        cell.dataIndex = ++index;
        std::shared_ptr<PropCell> shared(block, &cell);
        cells.byType[static_cast<std::size_t>(cell.type)].push_back(shared);
        cells.all.push_back(std::move(shared));
    }
    return cells;
}
