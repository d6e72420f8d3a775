#pragma once

#include "src/backpack/PropRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Turns item records into the grid's cells: split by stack size, ordered by
// category and id, numbered.
class PropCellBuilder {
public:
    struct CellSplit {
        std::int64_t cells = 0;
        std::int64_t fullUnits = 0;  // units of each full cell
        std::int64_t lastUnits = 0;  // units of the last cell
        bool operator==(const CellSplit&) const = default;
    };
    // A cell per `stackable` units, the remainder in a last cell. A stack
    // size below 1 counts as 1; a count below 0 as 0.
    static CellSplit getCountByProp(const PropRecord& prop);

    // No item gets more cells than this, whatever its count.
    static constexpr std::int64_t kMaxCellsPerItem = 9999;

    // Every record's cells in record order; an item of count 0 gets one cell
    // of 0 units when `isForSale` says it can be bought.
    static PropCellList classify(const std::vector<PropRecord>& props,
                                 const std::function<bool(std::int64_t id)>& isForSale);
    // Cells of type 0, then 1, then 2, each group by ascending id; cells of
    // any other type are dropped.
    static void sortByTypeAndId(PropCellList& cells);
    // Numbers the cells from 1 in list order and gives the cells of type 0,
    // 1 and 2, each in list order.
    static std::array<PropCellList, 3> sortData(PropCellList& cells);
};
