#include "src/backpack/BackpackCells.h"

#include "engine/Log.h"

#include <algorithm>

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

BackpackCells::CellSplit BackpackCells::getCountByProp(const PropRecord& prop)
{
    const std::int64_t perCell = std::max<std::int64_t>(1, prop.stackable);
    const std::int64_t count = std::max<std::int64_t>(0, prop.count);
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
        reserved += static_cast<std::size_t>(std::clamp<std::int64_t>(cells, 1, kMaxCellsPerItem));
    }
    auto block = std::make_shared<std::vector<PropCell>>();
    block->reserve(reserved);
    for (const auto& prop : props) {
        if (!knownType(prop.type)) continue;
        const auto split = getCountByProp(prop);
        if (split.cells == 0) {
            if (isForSale(prop.id)) block->emplace_back(prop, 0);
            continue;
        }
        const std::int64_t shown = shownCells(prop, split.cells);
        for (std::int64_t k = 1; k <= shown; ++k) {
            block->emplace_back(prop, k == split.cells ? split.lastUnits : split.fullUnits);
        }
    }

    m_tempProps = std::make_shared<PropCellList>();
    m_tempProps->block = block;
    m_tempProps->cells.reserve(block->size());
    for (auto& cell : *block) m_tempProps->cells.push_back(&cell);
    m_stages = std::make_shared<PropCellList>(PropCellList{block, {}});
    m_materials = std::make_shared<PropCellList>(PropCellList{block, {}});
    m_others = std::make_shared<PropCellList>(PropCellList{block, {}});
    m_classifyDatas = {m_tempProps, m_stages, m_materials, m_others};
    if (!sort) return;
    sortByTypeAndId();
    sortData();
}

void BackpackCells::sortByTypeAndId()
{
    std::array<std::vector<PropCell*>, kTypeCount> groups;
    for (auto& group : groups) group.reserve(m_tempProps->cells.size());
    for (PropCell* cell : m_tempProps->cells) {
        if (knownType(cell->type)) groups[static_cast<std::size_t>(cell->type)].push_back(cell);
    }
    auto& all = m_tempProps->cells;
    all.clear();
    const auto byId = [](const PropCell* a, const PropCell* b) { return a->id < b->id; };
    for (auto& group : groups) {
        // Lists usually come in id order already.
        if (!std::is_sorted(group.begin(), group.end(), byId)) std::stable_sort(group.begin(), group.end(), byId);
        all.insert(all.end(), group.begin(), group.end());
    }
}

void BackpackCells::sortData()
{
    std::int32_t index = 0;
    for (std::size_t page = 1; page < m_classifyDatas.size(); ++page) {
        m_classifyDatas[page]->cells.reserve(m_tempProps->cells.size());
    }
    for (PropCell* cell : m_tempProps->cells) {
        if (!knownType(cell->type)) continue;
        cell->dataIndex = ++index;
        m_classifyDatas[static_cast<std::size_t>(cell->type) + 1]->cells.push_back(cell);
    }
}

const std::shared_ptr<PropCellList>& BackpackCells::page(int number) const
{
    return m_classifyDatas[static_cast<std::size_t>(std::clamp(number, 1, kPages) - 1)];
}

int BackpackCells::otherPage(int page, const PropCell& cell) { return page == 1 ? cell.type + 2 : 1; }
