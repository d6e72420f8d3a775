#pragma once

#include "src/backpack/PropRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Turns item records into the grid's cells: each item split by its stack
// size, the cells ordered by category (0 props, 1 materials, 2 others) and
// id, and numbered from 1 in that order. Items of any other category get no
// cell.
class PropCellBuilder {
public:
    struct CellSplit {
        std::int64_t cells = 0;
        std::int64_t fullUnits = 0;  // units of each full cell
        std::int64_t lastUnits = 0;  // units of the last cell
        bool operator==(const CellSplit&) const = default;
    };
    struct Cells {
        PropCellList all;                   // display order
        std::array<PropCellList, 3> byType;  // the same cells, by category
    };

    // No item gets more cells than this, whatever its count.
    static constexpr std::int64_t kMaxCellsPerItem = 9999;

    // A cell per `stackable` units, the remainder in a last cell. A stack
    // size below 1 counts as 1; a count below 0 as 0.
    static CellSplit getCountByProp(const PropRecord& prop);

    // An item of count 0 gets one cell of 0 units when `isForSale` says it
    // can be bought. Cells of one id keep the order of their records.
    static Cells build(const std::vector<PropRecord>& props, const std::function<bool(std::int64_t id)>& isForSale);
};
