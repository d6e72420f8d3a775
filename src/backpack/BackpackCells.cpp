/*
 * Turns item records into grid cells and the four page lists that show them. classify() builds the
 * cells in one block and fills the all-items list with pointers to them; sortByTypeAndId()
 * reorders those pointers, and sortData() numbers the cells and deals them out to the category
 * lists. m_categoryCells, counted by classify(), gives both later steps their group sizes, so they
 * must run after it and in that order. All lists share ownership of the block, which keeps their
 * pointers valid for as long as one list is held.
 */
#include "src/backpack/BackpackCells.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr int kTypeCount = 3;

bool knownType(std::int32_t type) { return type >= 0 && type < kTypeCount; }

std::int64_t shownCells(const PropRecord& prop, std::int64_t cells)
{
    if (cells <= BackpackCells::kMaxCellsPerItem) return cells;
    engine::logLine("backpack: item " + std::to_string(prop.id) + " would fill " + std::to_string(cells) +
                    " cells; showing " + std::to_string(BackpackCells::kMaxCellsPerItem));
    return BackpackCells::kMaxCellsPerItem;
}

}  // namespace

// With a stack size of 99, a count of 250 gives two full cells and a rest of 52, so {3, 99, 52}. A
// count of 198 leaves no rest and gives {2, 99, 99}, its last cell being full.
BackpackCells::CellSplit BackpackCells::getCountByProp(const PropRecord& prop)
{
    const std::int64_t perCell = std::max<std::int64_t>(1, prop.stackable);
    const std::int64_t count = std::max<std::int64_t>(0, prop.count);
    // Most items fit one cell: no division for them.
    if (count == 0 || count == perCell) return {count == 0 ? 0 : 1, perCell, perCell};
    if (count < perCell) return {1, perCell, count};
    const std::int64_t full = count / perCell;
    const std::int64_t rest = count % perCell;
    if (rest == 0) return {full, perCell, perCell};
    return {full + 1, perCell, rest};
}

void BackpackCells::classify(const std::vector<PropRecord>& props, const IsForSale& isForSale, bool sort)
{
    // The block is sized once: an item of count 0 counted as the one cell it may get.
    std::size_t reserved = 0;
    for (const auto& prop : props) {
        if (!knownType(prop.type)) continue;
        const std::int64_t cells = getCountByProp(prop).cells;
        // The upper bound matches the cap applied below, so a huge count cannot reserve more than
        // the cells really made.
        reserved += static_cast<std::size_t>(std::clamp<std::int64_t>(cells, 1, kMaxCellsPerItem));
    }
    auto block = std::make_shared<std::vector<PropCell>>();
    block->reserve(reserved);
    m_categoryCells = {};
    for (const auto& prop : props) {
        if (!knownType(prop.type)) continue;
        const std::size_t before = block->size();
        const auto split = getCountByProp(prop);
        if (split.cells == 0) {
            if (isForSale(prop.id)) block->emplace_back(prop, 0);
        } else {
            const std::int64_t shown = shownCells(prop, split.cells);
            for (std::int64_t k = 1; k <= shown; ++k) {
                // When the cap cuts an item short, k never reaches split.cells, so every cell
                // shown is a full one.
                block->emplace_back(prop, k == split.cells ? split.lastUnits : split.fullUnits);
            }
        }
        m_categoryCells[static_cast<std::size_t>(prop.type)] += block->size() - before;
    }

    m_tempProps = std::make_shared<PropCellList>();
    m_tempProps->block = block;
    m_tempProps->cells.resize(block->size());
    // Pointers are taken only once the block is complete, because growing the vector could move
    // its cells.
    std::transform(block->begin(), block->end(), m_tempProps->cells.begin(), [](PropCell& cell) { return &cell; });
    m_stages = std::make_shared<PropCellList>(PropCellList{block, {}});
    m_materials = std::make_shared<PropCellList>(PropCellList{block, {}});
    m_others = std::make_shared<PropCellList>(PropCellList{block, {}});
    m_classifyDatas = {m_tempProps, m_stages, m_materials, m_others};
    // Without sorting, the category lists stay empty and the cells unnumbered until the two steps
    // are called.
    if (!sort) return;
    sortByTypeAndId();
    sortData();
}

void BackpackCells::sortByTypeAndId()
{
    // Each entry is where a category begins: 4, 2 and 3 cells give starts of 0, 4, 6 and 9, the
    // last being the total.
    std::array<std::size_t, kTypeCount + 1> starts{};
    for (std::size_t type = 0; type < kTypeCount; ++type) starts[type + 1] = starts[type] + m_categoryCells[type];
    // Grouped in one pass, which also sees whether each group is in id order.
    auto& all = m_tempProps->cells;
    std::vector<PropCell*> grouped(starts.back());
    auto next = starts;
    std::array<bool, kTypeCount> inOrder{true, true, true};
    for (PropCell* cell : all) {
        const auto type = static_cast<std::size_t>(cell->type);
        const std::size_t place = next[type]++;
        // Compares with the previous cell of the same category only; the first of a group has
        // none.
        if (place > starts[type] && grouped[place - 1]->id > cell->id) inOrder[type] = false;
        grouped[place] = cell;
    }
    const auto byId = [](const PropCell* a, const PropCell* b) { return a->id < b->id; };
    for (std::size_t type = 0; type < kTypeCount; ++type) {
        // Lists usually come in id order already.
        if (inOrder[type]) continue;
        // A stable sort keeps the cells of one item in the order they were made, full cells before
        // the remainder.
        std::stable_sort(grouped.begin() + static_cast<std::ptrdiff_t>(starts[type]),
                         grouped.begin() + static_cast<std::ptrdiff_t>(starts[type + 1]), byId);
    }
    all = std::move(grouped);
}

void BackpackCells::sortData()
{
    for (std::size_t type = 0; type < kTypeCount; ++type) {
        m_classifyDatas[type + 1]->cells.resize(m_categoryCells[type]);
    }
    std::array<std::size_t, kTypeCount> next{};
    std::int32_t index = 0;
    for (PropCell* cell : m_tempProps->cells) {
        cell->dataIndex = ++index;
        const auto type = static_cast<std::size_t>(cell->type);
        // Index 0 is the all-items list, hence type + 1. The same pointer goes into both lists, so
        // a change to a cell shows on both pages.
        m_classifyDatas[type + 1]->cells[next[type]++] = cell;
    }
}

const std::shared_ptr<PropCellList>& BackpackCells::page(int number) const
{
    // Numbers out of range go to the nearest page: 0 gives page 1 and 9 gives page 4.
    return m_classifyDatas[static_cast<std::size_t>(std::clamp(number, 1, kPages) - 1)];
}

// From page 1 a material (type 1) leads to page 3; from a category page the answer is page 1.
int BackpackCells::otherPage(int page, const PropCell& cell) { return page == 1 ? cell.type + 2 : 1; }
