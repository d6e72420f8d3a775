#pragma once

#include "src/backpack/CatalogueTextTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FieldTable;

// One owned item: the fields of the item list's record and the new-item
// mark. The catalogue's texts for the item live beside the records
// (CatalogueTextTable), so that a record and each of its cells stay small.
struct PropRecord {
    std::int64_t id = 0;
    std::int64_t count = 0;
    std::int64_t stackable = 1;
    std::int32_t type = 0;  // 0 prop, 1 material, 2 other
    std::int32_t sell = 0;       // 0: cannot be sold
    std::int32_t itemlevel = 0;  // 1: the level shown for use is a VIP level from the catalogue
    std::int32_t itemtype = 0;   // 1 or 2: a gift pack
    std::uint32_t texts = CatalogueTextTable::kNone;  // the catalogue's, in the model's table
    bool isShowTeXiao = false;   // newly obtained

    // The list fields of one record of a reply.
    static PropRecord fromFields(const FieldTable& item);
};

// One grid cell: its item's record with `count` the units in this cell, and
// its place (from 1) in the all-items order when the cells were built.
struct PropCell : PropRecord {
    PropCell() = default;
    PropCell(const PropRecord& prop, std::int64_t units) : PropRecord(prop) { count = units; }

    std::int32_t dataIndex = 0;
};

// A page's cells in display order. The cells of one build live in one
// block that every list of that build holds, so a list, and any cell handed
// out from it, keeps them alive.
struct PropCellList {
    std::shared_ptr<std::vector<PropCell>> block;
    std::vector<PropCell*> cells;

    std::size_t size() const { return cells.size(); }
    bool empty() const { return cells.empty(); }
    // The k-th cell (from 0), sharing the block.
    std::shared_ptr<PropCell> at(std::size_t k) const { return {block, cells[k]}; }
    bool holds(const PropCell* cell) const;
    // The first cell of that item, or nullptr.
    std::shared_ptr<PropCell> firstOf(std::int64_t id) const;
};
