#pragma once

#include "src/backpack/PropRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The grid's cells made from the item records, in the building steps of
// the screen: each item split by its stack size into the all-items list
// (classify), ordered by category (0 props, 1 materials, 2 others) and id
// (sortByTypeAndId), numbered from 1 and shared out into the list of each
// category (sortData). Items of any other category get no cell.
class BackpackCells {
public:
    struct CellSplit {
        std::int64_t cells = 0;
        std::int64_t fullUnits = 0;  // units of each full cell
        std::int64_t lastUnits = 0;  // units of the last cell
        bool operator==(const CellSplit&) const = default;
    };
    using IsForSale = std::function<bool(std::int64_t id)>;

    static constexpr int kPages = 4;
    // No item gets more cells than this, whatever its count.
    static constexpr std::int64_t kMaxCellsPerItem = 9999;

    // A cell per `stackable` units, the remainder in a last cell. A stack
    // size below 1 counts as 1; a count below 0 as 0.
    static CellSplit getCountByProp(const PropRecord& prop);

    // New lists from the records; the old lists stay with whoever holds
    // them. An item of count 0 gets one cell of 0 units when `isForSale`
    // says it can be bought (asked in record order).
    void classify(const std::vector<PropRecord>& props, const IsForSale& isForSale, bool sort = true);
    // Cells of one id keep the order of their records.
    void sortByTypeAndId();
    void sortData();

    // The list of a page (1 all items, 2 props, 3 materials, 4 others).
    const std::shared_ptr<PropCellList>& page(int number) const;
    // The page whose list also holds the cells of `page`'s list: the
    // category's for all items, all items' for a category.
    static int otherPage(int page, const PropCell& cell);

    std::shared_ptr<PropCellList> m_tempProps = std::make_shared<PropCellList>();
    std::shared_ptr<PropCellList> m_stages = std::make_shared<PropCellList>();
    std::shared_ptr<PropCellList> m_materials = std::make_shared<PropCellList>();
    std::shared_ptr<PropCellList> m_others = std::make_shared<PropCellList>();
    std::array<std::shared_ptr<PropCellList>, kPages> m_classifyDatas{m_tempProps, m_stages, m_materials, m_others};

private:
    // The cells of each category (props, materials, others) that classify
    // made: the sizes of the lists the later steps fill.
    std::array<std::size_t, kPages - 1> m_categoryCells{};
};
