/*
 * Checks how item records become the cells of the backpack's pages. The builder splits each count
 * by stack size, sorts by type and then id, numbers the cells from 1 and hands out one full list
 * and one list for each type, sharing the same cell records. A callback tells it which items are
 * for sale, as those keep a cell at count 0.
 */
#include "src/backpack/PropCellBuilder.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

PropRecord record(std::int64_t id, std::int64_t count, int type = 0, std::int64_t stackable = 99)
{
    PropRecord prop;
    prop.id = id;
    prop.count = count;
    prop.type = type;
    prop.stackable = stackable;
    return prop;
}

std::vector<std::int64_t> unitsOf(const PropCellList& cells)
{
    std::vector<std::int64_t> units;
    for (const auto& cell : cells) units.push_back(cell->count);
    return units;
}

// The last cell takes the rest: 250 by 99 gives 99, 99 and 52. An exact multiple must not add an
// empty cell, so 198 gives two full ones. A negative count gives none.
TEST(PropCellBuilder, SplitsEachItemByItsStackSize)
{
    struct Case {
        std::int64_t count;
        std::int64_t stackable;
        bool forSale;
        std::vector<std::int64_t> cells;
    };
    const std::vector<Case> cases{
        {250, 99, false, {99, 99, 52}},
        {198, 99, false, {99, 99}},
        {1, 99, false, {1}},
        {0, 99, true, {0}},  // a buyable item stays visible at 0
        {0, 99, false, {}},
        {3, 0, false, {1, 1, 1}},  // a stack size below 1 counts as 1
        {2, -4, false, {1, 1}},
        {-5, 10, false, {}},
    };
    for (const auto& c : cases) {
        const auto cells =
            PropCellBuilder::build({record(7, c.count, 0, c.stackable)}, [&c](std::int64_t) { return c.forSale; }).all;
        EXPECT_EQ(unitsOf(cells), c.cells) << c.count << " by " << c.stackable;
    }
    // The split holds the number of cells, the stack size and the units in the last cell.
    EXPECT_EQ(PropCellBuilder::getCountByProp(record(7, 250)), (PropCellBuilder::CellSplit{3, 99, 52}));
    EXPECT_EQ(PropCellBuilder::getCountByProp(record(7, 198)), (PropCellBuilder::CellSplit{2, 99, 99}));
}

// 3 units in stacks of 2 make two cells, each with its own copy of the record, so changing one
// can't change the other.
TEST(PropCellBuilder, CellsCopyTheirItemRecord)
{
    auto prop = record(100002, 3, 0, 2);
    prop.itemlevel = 5;
    prop.sell = 1;
    prop.isShowTeXiao = true;
    const auto cells = PropCellBuilder::build({prop}, [](std::int64_t) { return false; }).all;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_NE(cells[0], cells[1]);
    for (const auto& cell : cells) {
        EXPECT_EQ(cell->itemlevel, 5);
        EXPECT_EQ(cell->sell, 1);
        EXPECT_TRUE(cell->isShowTeXiao);
    }
}

// Five records go in but four cells come out: the item of type 3 has no list of its own and is
// left out of the full list too.
TEST(PropCellBuilder, OrdersByTypeThenIdAndNumbersInDisplayOrder)
{
    const auto built = PropCellBuilder::build(
        {record(5, 1, 2, 1), record(9, 1, 0, 1), record(3, 1, 0, 1), record(1, 1, 1, 1), record(2, 1, 3, 1)},
        [](std::int64_t) { return false; });
    const auto& cells = built.all;
    const auto& byType = built.byType;

    std::vector<std::int64_t> ids;
    std::vector<int> indexes;
    for (const auto& cell : cells) {
        ids.push_back(cell->id);
        indexes.push_back(cell->dataIndex);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 9, 1, 5}));
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(byType[0].size(), 2u);
    // Compares pointers, not values: a count changed through one list must show in the other.
    EXPECT_EQ(byType[0][0], cells[0]);  // the same record in both lists
    ASSERT_EQ(byType[1].size(), 1u);
    EXPECT_EQ(byType[1][0]->id, 1);
    ASSERT_EQ(byType[2].size(), 1u);
    EXPECT_EQ(byType[2][0]->id, 5);
}

// Stacks of 1 would ask for a million million cells. The builder stops at its cap and logs one
// line naming the item.
TEST(PropCellBuilder, AHugeCountFillsNoMoreThanTheCap)
{
    std::vector<std::string> logged;
    // The sink has to be in place before the build, or the line would be missed.
    engine::ScopedLogSink sink([&logged](std::string_view line) { logged.emplace_back(line); });
    const auto cells =
        PropCellBuilder::build({record(8, 1'000'000'000'000, 0, 1)}, [](std::int64_t) { return false; }).all;
    EXPECT_EQ(static_cast<std::int64_t>(cells.size()), PropCellBuilder::kMaxCellsPerItem);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("item 8"), std::string::npos);
}

}  // namespace
