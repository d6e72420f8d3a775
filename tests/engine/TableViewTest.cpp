/*
 * Checks which rows a TableView builds, places, recycles and reuses as it is loaded and scrolled,
 * including when its callbacks call back into it. The table asks its data source for a row count
 * and then for cells; the fixture's callbacks note these requests, the rows that leave and the
 * scroll reports. Positions run upwards from the bottom of the content, so the first row has the
 * largest y and the top of a long table is a negative offset. A table needs its data source before
 * reloadData(), which fills the view.
 */
#include "engine/ui/TableView.h"
#include "engine/Log.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using engine::ui::TableView;
using engine::ui::TableViewCell;

namespace {

// 430 / 88 is about 4.9, so a view resting at a row boundary shows five rows, one of them in part.
constexpr engine::Size kView{250, 430};
constexpr engine::Size kRow{242, 88};

// A table whose data source records every row it was asked for and every
// row that left the view.
class TableViewTest : public EngineTest {
protected:
    // The callbacks are set before reloadData(), so built already holds the rows of the first fill
    // when the table is returned. With reuse on, the builder tries dequeueCell() first and makes a
    // new cell when that gives null.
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

    // Keeps the order of liveCells(), so a comparison checks both which rows are in view and that
    // they run from the top down.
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
    // Twenty rows are 20 * 88 = 1760 high, so the top rests at 430 - 1760 = -1330. Row 0 then has
    // its lower edge at 19 * 88 = 1672, and row i at (19 - i) * 88.
    EXPECT_EQ(table->getContentOffset().y, 430 - 20 * 88);
    EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), 19 * 88);
    EXPECT_EQ(table->cellAtIndex(4)->getParent(), table->getInnerContainer());
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
}

TEST_F(TableViewTest, FewRowsStandAtTheTopOfTheView)
{
    auto table = makeTable(2);
    EXPECT_EQ(built, (std::vector<std::size_t>{0, 1}));
    // Two rows are 176 high, less than the view. They hang from its top edge at y 342 and 254
    // instead of sitting at the bottom.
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
    EXPECT_EQ(built, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST_F(TableViewTest, OffsetZeroRestsTheLastRowAtTheBottom)
{
    auto table = makeTable(20);
    table->jumpToBottom();
    EXPECT_EQ(table->getContentOffset().y, 0);
    EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{15, 16, 17, 18, 19}));
    EXPECT_EQ(table->cellAtIndex(19)->getPositionY(), 0);
}

TEST_F(TableViewTest, RecycledRowsAreReusedAndTheRestCleanedUp)
{
    auto table = makeTable(200, true);
    // The first fill finds nothing to dequeue, so reused starts counting with this jump. All five
    // old rows are out of view at the bottom, and they must be recycled before the new rows are
    // built for the count to reach 5.
    table->jumpToBottom();
    // The rows that left were handed out again; no more are kept than fit.
    EXPECT_EQ(reused, 5);
    EXPECT_EQ(table->getInnerContainer()->getChildrenCount(), 5U);

    auto withoutReuse = makeTable(200);
    // A weak pointer watches row 0 without keeping it alive. Each of the 20 steps moves by one row
    // and pushes one more out, with a builder that never takes any back, so cells that pile up for
    // reuse have to be dropped at some point.
    std::weak_ptr<TableViewCell> first = withoutReuse->cellAtIndex(0);
    for (int step = 1; step <= 20; ++step) withoutReuse->setContentOffset({0, 430 - 200 * 88 + step * 88.0});
    EXPECT_TRUE(first.expired()) << "a row that left the view long ago is still kept";
}

TEST_F(TableViewTest, ReloadStartsAgainAtTheTopWithTheNewCount)
{
    // The data source reads rows by reference, so changing the variable alone does nothing to the
    // table until the next reloadData() asks for the count.
    std::size_t rows = 20;
    auto table = TableView::create(kView, kRow);
    table->setDataSource(
        {[&rows](TableView&) { return rows; }, [](TableView&, std::size_t) { return TableViewCell::create(); }});
    table->reloadData();
    table->jumpToBottom();
    rows = 3;
    // The table was at the bottom of 20 rows. Three rows are 264 high and fit in the view, so row
    // 0 must stand at 430 - 88 = 342 whatever the old offset was.
    table->reloadData();
    EXPECT_EQ(table->numberOfCells(), 3U);
    EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), 430 - 88);
}


// Callbacks that call back into the table, each firing once at a chosen
// moment, and what must hold once the outermost call is back.
class TableViewReentryTest : public TableViewTest {
protected:
    // The rows in view are rows of the table, top first, each in the
    // content; none of them is handed out by dequeueCell.
    static void expectSound(TableView& table)
    {
        std::size_t previous = 0;
        // Row 0 can't be greater than the starting value of previous, so the first row is exempt
        // from the order check.
        bool first = true;
        for (const auto& cell : table.liveCells()) {
            EXPECT_LT(cell->getIdx(), table.numberOfCells());
            EXPECT_TRUE(first || cell->getIdx() > previous) << "rows out of order";
            EXPECT_EQ(cell->getParent(), table.getInnerContainer());
            previous = cell->getIdx();
            first = false;
        }
        while (auto cell = table.dequeueCell()) {
            EXPECT_EQ(std::ranges::count(table.liveCells(), cell), 0) << "a row in view is handed out for reuse";
        }
    }
};

TEST_F(TableViewReentryTest, AReloadAskedForInsideACallbackRunsOnceItReturns)
{
    enum class From { Builder, Recycled, ScrollInsideBuilder };
    for (const From from : {From::Builder, From::Recycled, From::ScrollInsideBuilder}) {
        std::size_t rows = 20;
        bool fired = false;
        auto table = TableView::create(kView, kRow);
        // The exchange marks the event as fired before reloadData() runs, so callbacks set off by
        // that reload can't start another. The row count shrinks at the same moment, so continuing
        // with the old count would leave rows that no longer exist.
        const auto disrupt = [&](TableView& view) {
            if (std::exchange(fired, true)) return;
            rows = 3;
            view.reloadData();
        };
        table->setDataSource({[&rows](TableView&) { return rows; },
                              [&](TableView& view, std::size_t idx) {
                                  // Row 6 isn't among rows 0 to 4 of the first fill, so the
                                  // disruption waits for the scroll below.
                                  if (from == From::Builder && idx == 6) disrupt(view);
                                  // The reload is two levels deep here: the builder jumps to the
                                  // bottom, and the scroll callback sees offset 0 and asks for the
                                  // reload while the builder is still running.
                                  if (from == From::ScrollInsideBuilder && idx == 6) view.jumpToBottom();
                                  auto cell = view.dequeueCell();
                                  return cell ? cell : TableViewCell::create();
                              }});
        table->setCellRecycledCallback([&](TableView& view, TableViewCell&) {
            if (from == From::Recycled) disrupt(view);
        });
        table->setScrollCallback([&](TableView& view) {
            if (from == From::ScrollInsideBuilder && !fired && view.getContentOffset().y == 0) disrupt(view);
        });
        scene->addChild(table);
        table->reloadData();
        // Two rows down shows rows 2 to 6. Rows 0 and 1 leave, which triggers the Recycled case,
        // and row 6 is built, which triggers the other two.
        table->setContentOffset({0, 430 - 20 * 88 + 2 * 88});

        EXPECT_TRUE(fired);
        EXPECT_EQ(table->numberOfCells(), 3U) << "the reload asked for did not run";
        EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{0, 1, 2}));
        expectSound(*table);
    }
}

TEST_F(TableViewReentryTest, ABuilderThatReloadsOnEveryRowSettles)
{
    std::vector<std::string> logged;
    const engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};
    auto table = TableView::create(kView, kRow);
    int rowsBuilt = 0;
    table->setDataSource({[](TableView&) { return std::size_t{20}; },
                          [&rowsBuilt](TableView& view, std::size_t) {
                              ++rowsBuilt;
                              view.reloadData();
                              return TableViewCell::create();
                          }});
    table->reloadData();
    // The first reload's rows, then those of the one they asked for.
    EXPECT_EQ(rowsBuilt, 10);
    EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    // Ten rows each asked for a reload. Those of the first five merge into one further reload, and
    // the five log lines match the requests made during that second round, which are not followed;
    // otherwise the table would reload forever.
    EXPECT_EQ(logged.size(), 5U);
    expectSound(*table);
}

TEST_F(TableViewReentryTest, ARowHandedBackWhileInViewIsRefused)
{
    std::vector<std::string> logged;
    const engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};
    auto table = TableView::create(kView, kRow);
    auto shared = TableViewCell::create();
    // The builder returns the same cell for every row. Row 0 gets it, and rows 1 to 4 are refused
    // because a cell can stand in one place at a time; moving it would leave row 0 without its
    // cell.
    table->setDataSource({[](TableView&) { return std::size_t{20}; },
                          [&shared](TableView&, std::size_t) { return shared; }});
    table->reloadData();
    EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{0}));
    EXPECT_EQ(logged.size(), 4U) << "rows 1 to 4 are left empty";
    expectSound(*table);
}

TEST_F(TableViewTest, SizesAndOffsetsThatAreNotFiniteAreRefused)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<std::string> logged;
    const engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};

    for (const double height : {nan, inf, -inf}) {
        logged.clear();
        auto table = TableView::create(kView, {242, height});
        table->setDataSource({[](TableView&) { return std::size_t{20}; },
                              [](TableView&, std::size_t) { return TableViewCell::create(); }});
        table->reloadData();
        EXPECT_TRUE(table->liveCells().empty()) << height;
        EXPECT_EQ(logged.size(), 1U) << height;
    }

    auto table = makeTable(20);
    table->setContentOffset({0, 430 - 20 * 88 + 3 * 88});
    // The second offset has a valid y of 0, yet y must stay at -1066: one bad component refuses
    // the whole offset, not just that axis. Refusing also leaves the rows in view untouched.
    for (const engine::Vec2 offset : {engine::Vec2{0, nan}, engine::Vec2{inf, 0}, engine::Vec2{0, -inf}}) {
        logged.clear();
        table->setContentOffset(offset);
        EXPECT_EQ(table->getContentOffset().y, 430 - 20 * 88 + 3 * 88);
        EXPECT_EQ(liveIndices(*table), (std::vector<std::size_t>{3, 4, 5, 6, 7}));
        EXPECT_EQ(logged.size(), 1U);
    }
    // A row count too tall to measure shows nothing rather than NaN rows.
    auto tall = TableView::create(kView, {242, 1e300});
    tall->setDataSource({[](TableView&) { return std::numeric_limits<std::size_t>::max(); },
                         [](TableView&, std::size_t) { return TableViewCell::create(); }});
    tall->reloadData();
    EXPECT_EQ(tall->numberOfCells(), 0U);
}

}  // namespace
