/*
 * Checks which rows a table builds, places and gives up as it scrolls. The data source, recycle
 * callback and scroll callback write to lists in the fixture, so a test can compare exact row
 * numbers. Row 0 is at the top while y points up, so row i stands at container height - (i + 1) *
 * 88. Tables get their source and callbacks first and are then filled by reloadData.
 */
#include "engine/ui/TableView.h"
#include "tests/support/EngineTest.h"

#include <vector>

using engine::ui::TableView;
using engine::ui::TableViewCell;

namespace {

constexpr engine::Size kView{250, 430};
constexpr engine::Size kRow{242, 88};

// A table whose data source records every row it was asked for and every
// row that left the view.
class TableViewTest : public EngineTest {
protected:
    // The row count is copied into the source and stays fixed for the table's life. With reuse on,
    // the source first asks the table for a recycled cell and creates a new one only when it gets
    // none.
    std::shared_ptr<TableView> makeTable(std::size_t rows, bool reuse = false)
    {
        auto table = TableView::create(kView, kRow);
        table->setDataSource({[rows](TableView&) { return rows; },
                              [this, reuse](TableView& view, std::size_t idx) {
                                  built.push_back(idx);
                                  auto cell = reuse ? view.dequeueCell() : nullptr;
                                  if (cell) ++reused;
                                  return cell ? cell : TableViewCell::create();
                              }});
        table->setCellRecycledCallback([this](TableView&, TableViewCell& cell) { recycled.push_back(cell.getIdx()); });
        table->setScrollCallback([this](TableView& view) { liveAtScroll.push_back(view.liveCells().size()); });
        scene->addChild(table);
        table->reloadData();
        return table;
    }

    // Keeps the table's own order, so comparing the result also checks that live cells are sorted
    // by row even after rows came back at the top.
    static std::vector<std::size_t> liveIndices(const TableView& table)
    {
        std::vector<std::size_t> indices;
        for (const auto& cell : table.liveCells()) indices.push_back(cell->getIdx());
        return indices;
    }

    std::vector<std::size_t> built;
    std::vector<std::size_t> recycled;
    std::vector<std::size_t> liveAtScroll;
    int reused = 0;
};

TEST_F(TableViewTest, BuildsOnlyTheRowsInViewFilledFromTheTop)
{
    auto table = makeTable(20);
    // 430 high shows rows 0 to 4, the fifth in part.
    EXPECT_EQ(built, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table->getInnerContainerSize().height, 20 * 88);
    // 430 - 1760 = -1330 brings the container's upper edge to the view's upper edge.
    EXPECT_EQ(table->getContentOffset().y, 430 - 20 * 88);
    EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), 19 * 88);
    EXPECT_EQ(table->cellAtIndex(4)->getParent(), table->getInnerContainer());
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
}

TEST_F(TableViewTest, FewRowsStandAtTheTopOfTheView)
{
    auto table = makeTable(2);
    EXPECT_EQ(built, (std::vector<std::size_t>{0, 1}));
    // Two rows need only 176, so the container is as high as the view and the rows hang from 430
    // rather than from 176.
    EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), 430 - 88);
    EXPECT_EQ(table->cellAtIndex(1)->getPositionY(), 430 - 2 * 88);
}

TEST_F(TableViewTest, ScrollingRecyclesRowsThatLeaveAndAsksAgainForRowsThatComeBack)
{
    auto table = makeTable(20);
    built.clear();
    // Three rows down: rows 0 to 2 leave, 5 to 7 come.
    table->setContentOffset({0, 430 - 20 * 88 + 3 * 88});
    EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(recycled, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(built, (std::vector<std::size_t>{5, 6, 7}));
    // The scroll callback hears of the move once the rows are in place.
    EXPECT_EQ(liveAtScroll, (std::vector<std::size_t>{5}));

    built.clear();
    table->jumpToTop();
    // Rows 3 and 4 never left the view and so are not asked for again.
    EXPECT_EQ(built, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST_F(TableViewTest, OffsetZeroRestsTheLastRowAtTheBottom)
{
    auto table = makeTable(20);
    table->jumpToBottom();
    EXPECT_EQ(table->getContentOffset().y, 0);
    // Row 15 spans 352 to 440 and is cut by the upper edge at 430, but still counts as in view.
    EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{15, 16, 17, 18, 19}));
    EXPECT_EQ(table->cellAtIndex(19)->getPositionY(), 0);
}

TEST_F(TableViewTest, RecycledRowsAreReusedAndTheRestCleanedUp)
{
    auto table = makeTable(200, true);
    table->jumpToBottom();
    // The rows that left were handed out again; no more are kept than fit.
    EXPECT_EQ(reused, 5);
    EXPECT_EQ(table->getInnerContainer()->getChildrenCount(), 5U);

    auto withoutReuse = makeTable(200);
    // A weak pointer, since holding the cell would itself keep it alive.
    std::weak_ptr<TableViewCell> first = withoutReuse->cellAtIndex(0);
    // Moves one row per step, so row 0 leaves on the first step and nineteen more follow it out.
    for (int step = 1; step <= 20; ++step) withoutReuse->setContentOffset({0, 430 - 200 * 88 + step * 88.0});
    EXPECT_TRUE(first.expired()) << "a row that left the view long ago is still kept";
}

TEST_F(TableViewTest, ReloadStartsAgainAtTheTopWithTheNewCount)
{
    std::size_t rows = 20;
    auto table = TableView::create(kView, kRow);
    // The count is read through a reference, which lets the test change it between two reloads.
    table->setDataSource(
        {[&rows](TableView&) { return rows; }, [](TableView&, std::size_t) { return TableViewCell::create(); }});
    table->reloadData();
    table->jumpToBottom();
    rows = 3;
    table->reloadData();
    EXPECT_EQ(table->numberOfCells(), 3U);
    EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{0, 1, 2}));
    // Three rows need 264, less than the view, so the old position near the end is dropped and row
    // 0 is back at 342.
    EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), 430 - 88);
}

}  // namespace
