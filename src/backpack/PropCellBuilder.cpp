#include "src/backpack/PropCellBuilder.h"

#include "engine/Log.h"

#include <algorithm>

namespace {

constexpr int kTypeCount = 3;

bool knownType(int type) { return type >= 0 && type < kTypeCount; }

std::shared_ptr<PropCell> makeCell(const PropRecord& prop, std::int64_t units)
{
    auto cell = std::make_shared<PropCell>();
    static_cast<PropRecord&>(*cell) = prop;
    cell->count = units;
    return cell;
}

}  // namespace

PropCellBuilder::CellSplit PropCellBuilder::getCountByProp(const PropRecord& prop)
{
    const std::int64_t perCell = std::max<std::int64_t>(1, prop.stackable);
    const std::int64_t count = std::max<std::int64_t>(0, prop.count);
    const std::int64_t full = count / perCell;
    const std::int64_t rest = count % perCell;
    if (rest == 0) return {full, perCell, perCell};
    return {full + 1, perCell, rest};
}

PropCellList PropCellBuilder::classify(const std::vector<PropRecord>& props,
                                       const std::function<bool(std::int64_t id)>& isForSale)
{
    PropCellList cells;
    cells.reserve(props.size());
    for (const auto& prop : props) {
        const auto split = getCountByProp(prop);
        if (split.cells == 0) {
            if (isForSale(prop.id)) cells.push_back(makeCell(prop, 0));
            continue;
        }
        std::int64_t shown = split.cells;
        if (shown > kMaxCellsPerItem) {
            engine::logLine("backpack: item " + std::to_string(prop.id) + " would fill " + std::to_string(shown) +
                            " cells; showing " + std::to_string(kMaxCellsPerItem));
            shown = kMaxCellsPerItem;
        }
        for (std::int64_t k = 1; k <= shown; ++k) {
            cells.push_back(makeCell(prop, k == split.cells ? split.lastUnits : split.fullUnits));
        }
    }
    return cells;
}

void PropCellBuilder::sortByTypeAndId(PropCellList& cells)
{
    std::erase_if(cells, [](const auto& cell) { return !knownType(cell->type); });
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a->type != b->type ? a->type < b->type : a->id < b->id;
    });
}

std::array<PropCellList, 3> PropCellBuilder::sortData(PropCellList& cells)
{
    std::array<PropCellList, kTypeCount> byType;
    int index = 0;
    for (const auto& cell : cells) {
        cell->dataIndex = ++index;
        if (knownType(cell->type)) byType[static_cast<std::size_t>(cell->type)].push_back(cell);
    }
    return byType;
}
