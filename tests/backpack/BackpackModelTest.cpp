/*
 * Tests the backpack's model without a screen: item lists go in as field tables built from JSON,
 * and cells and records are read back. An item has one record but may fill several cells, so the
 * tests check both after an operation. Page 1 lists types 0 to 2 together, and pages 2, 3 and 4
 * list one of those types each. The catalogue hooks answer from the fixture, which notes the ids
 * whose texts were read.
 */
#include "src/backpack/BackpackListLayer.h"
#include "src/backpack/BackpackModel.h"
#include "src/util/protobuf/FieldTable.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

json item(std::int64_t id, std::int64_t count, int type = 0, std::int64_t stackable = 99)
{
    return {{"id", id}, {"count", count}, {"type", type}, {"stackable", stackable}};
}

FieldTable table(const std::vector<json>& items) { return FieldTable::fromJson(json(items)); }

// The model with a catalogue of its own: every item's name is "name" and
// its id; the items in `forSale` can be bought.
class BackpackModelTest : public ::testing::Test {
protected:
    void list(const std::vector<json>& items) { model.recvPropListData(table(items)); }

    std::vector<std::int64_t> units(int page) const
    {
        std::vector<std::int64_t> counts;
        for (const PropCell* cell : model.page(page)->cells) counts.push_back(cell->count);
        return counts;
    }
    std::vector<std::int64_t> ids(int page) const
    {
        std::vector<std::int64_t> listed;
        for (const PropCell* cell : model.page(page)->cells) listed.push_back(cell->id);
        return listed;
    }
    // Cells are counted from 1 here and from 0 in the page. The shared pointer lets a test keep a
    // cell after the model has replaced it.
    std::shared_ptr<PropCell> cell(int k) const { return model.page(1)->at(static_cast<std::size_t>(k - 1)); }
    // Returns -1 for a missing record, to tell it apart from a record whose count is 0.
    std::int64_t recordCount(std::int64_t id) const
    {
        const auto* record = model.findProp(id);
        return record ? record->count : -1;
    }

    // Both containers are declared before the model, whose hooks use them, so they are built
    // earlier and destroyed later. The hook looks into forSale on each call, so a test may change
    // it between lists.
    std::set<std::int64_t> forSale;
    std::vector<std::int64_t> asked;  // ids whose texts were read, in order
    BackpackModel model{{
        .texts =
            [this](std::int64_t id) {
                asked.push_back(id);
                return CatalogueTexts{"name" + std::to_string(id), "icon", "about"};
            },
        .isForSale = [this](std::int64_t id) { return forSale.contains(id); },
    }};
};

TEST_F(BackpackModelTest, SplitsEachItemByItsStackSize)
{
    struct Case {
        std::int64_t count;
        std::int64_t stackable;
        bool forSale;
        std::vector<std::int64_t> cells;
    };
    // 250 units by 99 make two full cells and a rest of 250 - 198 = 52. An exact multiple such as
    // 198 ends in a full cell, with no empty one after it.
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
        forSale = c.forSale ? std::set<std::int64_t>{7} : std::set<std::int64_t>{};
        list({item(7, c.count, 0, c.stackable)});
        EXPECT_EQ(units(1), c.cells) << c.count << " by " << c.stackable;
    }
    PropRecord prop;
    prop.count = 250;
    prop.stackable = 99;
    // The split holds the number of cells, the units in a full cell and the units in the last one.
    // For 198 the last cell holds 99, not a remainder of 0.
    EXPECT_EQ(BackpackCells::getCountByProp(prop), (BackpackCells::CellSplit{3, 99, 52}));
    prop.count = 198;
    EXPECT_EQ(BackpackCells::getCountByProp(prop), (BackpackCells::CellSplit{2, 99, 99}));
}

TEST_F(BackpackModelTest, CellsCopyTheirItemRecord)
{
    // Registering 100002 marks its record as new. Three units at a stack size of 2 then make two
    // separate cells, and both must carry the mark, the level and the sell flag.
    model.takeNewPropList(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"100002"}));
    auto gift = item(100002, 3, 0, 2);
    gift["itemlevel"] = 5;
    gift["sell"] = 1;
    list({gift});
    ASSERT_EQ(model.page(1)->size(), 2u);
    EXPECT_NE(cell(1), cell(2));
    for (int k : {1, 2}) {
        EXPECT_EQ(cell(k)->itemlevel, 5);
        EXPECT_EQ(cell(k)->sell, 1);
        EXPECT_TRUE(cell(k)->isShowTeXiao);
    }
}

TEST_F(BackpackModelTest, OrdersByTypeThenIdAndNumbersInDisplayOrder)
{
    // Sorting by type puts ids 3 and 9 (type 0) before 1 (type 1) and 5 (type 2). Id 2 has type 3
    // and appears on no page, so the numbering ends at 4.
    list({item(5, 1, 2, 1), item(9, 1, 0, 1), item(3, 1, 0, 1), item(1, 1, 1, 1), item(2, 1, 3, 1)});
    EXPECT_EQ(ids(1), (std::vector<std::int64_t>{3, 9, 1, 5}));
    std::vector<int> indexes;
    for (const PropCell* listed : model.page(1)->cells) indexes.push_back(listed->dataIndex);
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ids(2), (std::vector<std::int64_t>{3, 9}));
    EXPECT_EQ(model.page(2)->cells[0], model.page(1)->cells[0]);  // the same cell in both lists
    EXPECT_EQ(ids(3), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(ids(4), (std::vector<std::int64_t>{5}));
}

TEST_F(BackpackModelTest, AHugeCountFillsNoMoreThanTheCap)
{
    std::vector<std::string> logged;
    engine::ScopedLogSink sink([&logged](std::string_view line) { logged.emplace_back(line); });
    // At a stack size of 1 this count would ask for a trillion cells. The list stops at the cap
    // and logs a single line that names the item.
    list({item(8, 1'000'000'000'000, 0, 1)});
    EXPECT_EQ(static_cast<std::int64_t>(model.page(1)->size()), BackpackCells::kMaxCellsPerItem);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("item 8"), std::string::npos);
}

TEST_F(BackpackModelTest, TheListReadsTheCatalogueInRecordOrderAndMarksNewItems)
{
    auto registry = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"100002", "abc", ""});
    model.takeNewPropList(registry);
    list({item(100003, 1), item(100002, 1), item(7, 1, 5)});
    // The texts are read in the order the records came, not in display order, which would put
    // 100002 first. Item 7 is read too, although its type 5 has no page.
    EXPECT_EQ(asked, (std::vector<std::int64_t>{100003, 100002, 7}));
    EXPECT_EQ(model.textsOf(*model.findProp(100002)).name, "name100002");
    EXPECT_FALSE(model.findProp(100003)->isShowTeXiao);
    EXPECT_TRUE(model.findProp(100002)->isShowTeXiao);
    // Entries registered later are read when next asked.
    registry->push_back("7");
    EXPECT_TRUE(model.findTeXiaoProp(7));
    EXPECT_FALSE(model.findTeXiaoProp(5451));  // "abc" names no item
}

// Each operation on cell 2 of props (ids 1, 2) and materials (id 3), 5
// units each: its cell's count, the lists, the record, and the pages it
// says changed.
TEST_F(BackpackModelTest, EachOperationChangesItsOwnCell)
{
    struct Case {
        std::string name;
        std::int64_t cellUnits;  // of the item, before
        std::int64_t count;
        int kind;  // SELL, or kBought / kGiven
        std::vector<std::int64_t> allUnits;
        std::int64_t record;  // -1: removed
        std::string regrid;   // pages, as digits
        std::string recount;
    };
    // The target has type 0, so its changes concern pages 1 and 2. Selling the last unit removes
    // the cell, which calls for a new grid. Giving all five away removes the record but leaves the
    // cell at 0, so only the counts change. Buying three takes the cell from 5 to 8 without
    // splitting it.
    const std::vector<Case> cases{
        {"sell one of five", 5, 1, PROP_OPERATION::SELL, {5, 4, 5}, 4, "", "12"},
        {"sell the last", 1, 1, PROP_OPERATION::SELL, {5, 5}, -1, "12", ""},
        {"buy three", 5, 3, BackpackModel::kBought, {5, 8, 5}, 8, "", "12"},
        {"give all five", 5, 5, BackpackModel::kGiven, {5, 0, 5}, -1, "", "12"},
    };
    const auto pages = [](const std::bitset<BackpackCells::kPages>& bits) {
        std::string digits;
        for (int page = 1; page <= BackpackCells::kPages; ++page) {
            // Pages count from 1 and bits from 0, so bits 0 and 1 read as "12".
            if (bits.test(static_cast<std::size_t>(page - 1))) digits += std::to_string(page);
        }
        return digits;
    };
    for (const auto& c : cases) {
        list({item(1, 5), item(2, c.cellUnits), item(3, 5, 1)});
        const auto target = cell(2);
        PageChanges changes;
        // A sale is reported with its whole request, while a purchase or gift is reported with the
        // item id, cell, count and kind.
        if (c.kind == PROP_OPERATION::SELL) {
            changes = model.optPropSuccess({PROP_OPERATION::SELL, target, c.count, 1});
        } else {
            changes = model.optitemsucc(2, target, c.count, c.kind, 1);
        }
        EXPECT_EQ(changes.cell, target) << c.name;
        EXPECT_EQ(units(1), c.allUnits) << c.name;
        EXPECT_EQ(recordCount(2), c.record) << c.name;
        EXPECT_EQ(pages(changes.regrid), c.regrid) << c.name;
        EXPECT_EQ(pages(changes.recount), c.recount) << c.name;
        EXPECT_FALSE(changes.rebuilt) << c.name;
        EXPECT_EQ(ids(3), (std::vector<std::int64_t>{3})) << c.name;  // materials untouched
    }
}

TEST_F(BackpackModelTest, AUseMergesItsGainsAndMakesEveryCellAgain)
{
    model.takeNewPropList(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"3"}));
    list({item(1, 2), item(3, 5, 1)});
    // Forgets the texts read for the first list, so that only those read because of the use are
    // compared.
    asked.clear();
    // The request keeps the cell as it was before the rebuild, which the second refresh below
    // relies on.
    const BackpackModel::OptRequest use{PROP_OPERATION::USE, cell(1), 1, 1};
    // One of item 1's two units is used up, item 3 grows from 5 to 5 + 2 = 7, and item 4 is new.
    const auto changes = model.refreshData(use, table({item(3, 2, 1), item(4, 1, 2)}));
    ASSERT_TRUE(changes);
    EXPECT_TRUE(changes->rebuilt);
    EXPECT_EQ(ids(1), (std::vector<std::int64_t>{1, 3, 4}));
    EXPECT_EQ(units(1), (std::vector<std::int64_t>{1, 7, 1}));
    EXPECT_FALSE(model.findProp(3)->isShowTeXiao);  // owned already: the mark goes
    EXPECT_TRUE(model.findProp(4)->isShowTeXiao);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{4}));  // only the new item's texts
    // The old cell is no longer listed: a second use of it changes nothing.
    EXPECT_FALSE(model.refreshData(use, table({})));
    EXPECT_EQ(recordCount(1), 1);
}

TEST_F(BackpackModelTest, AnAnswerAfterARebuildActsInTheCellItsItemHasNow)
{
    list({item(1, 2), item(2, 5), item(3, 1)});
    // Both cells are kept across the rebuild. Using up item 1 moves items 2 and 3 to cells 1 and
    // 2, so the kept pointers no longer match the listed cells.
    const auto bought = cell(2);
    const auto given = cell(3);
    ASSERT_TRUE(model.refreshData({PROP_OPERATION::USE, cell(1), 2, 1}, table({})));
    ASSERT_EQ(ids(1), (std::vector<std::int64_t>{2, 3}));

    // The kept cell is stale, so the model finds the cell by item: the purchase lands in cell 1,
    // which goes from 5 to 8.
    auto changes = model.optitemsucc(2, bought, 3, BackpackModel::kBought, 1);
    EXPECT_EQ(changes.cell, cell(1));
    EXPECT_EQ(units(1), (std::vector<std::int64_t>{8, 1}));
    EXPECT_EQ(recordCount(2), 8);

    changes = model.optPropSuccess({PROP_OPERATION::SELL, given, 1, 1});
    EXPECT_EQ(ids(1), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(recordCount(3), -1);

    // Item 3 has no cell any more: nothing to change.
    changes = model.optitemsucc(3, given, 1, BackpackModel::kGiven, 1);
    EXPECT_EQ(changes.cell, nullptr);
    EXPECT_TRUE(changes.regrid.none() && changes.recount.none());
}

TEST_F(BackpackModelTest, TheNamedFieldsNameTheOldestRequestOfTheirKind)
{
    // The first field of the purchase is 2 and that of the gift is 1, and the lower one went out
    // first. So optItemNum takes the gift's count of 4 until the gift is gone, and then the
    // purchase's 3. The sale's count goes to m_curPropNum. A kind with no request out falls back
    // to 0.
    const BackpackModel::OptRequest sell{PROP_OPERATION::SELL, nullptr, 1, 1};
    const BackpackModel::BuyRequest buy{2, 1, 3, nullptr, {}};
    const BackpackModel::GiveRequest give{1, 0, 2, 4, 20002, nullptr, {}};
    model.nameOldest(&sell, &buy, &give);
    EXPECT_EQ(model.m_curPropNum, 1);
    EXPECT_EQ(model.optItemNum, 4) << "the give went out first";
    model.nameOldest(nullptr, &buy, nullptr);
    EXPECT_EQ(model.m_curPropNum, 0);
    EXPECT_EQ(model.optItemNum, 3);
    model.nameOldest(nullptr, nullptr, nullptr);
    EXPECT_EQ(model.optItemNum, 0);
}

}  // namespace
