// A table view of 10,000 rows against one of 10: opening it (rows built for
// the view only) and one scrolled frame (a row leaves, a row comes). Both
// ratios should stay near 1; the targets are 1.5.
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ui/TableView.h"

#include "bench/BenchMain.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr engine::Size kView{250, 430};
constexpr engine::Size kRow{242, 88};

std::shared_ptr<engine::ui::TableView> makeTable(std::size_t rows)
{
    auto table = engine::ui::TableView::create(kView, kRow);
    table->setDataSource({[rows](engine::ui::TableView&) { return rows; },
                          [](engine::ui::TableView& view, std::size_t idx) {
                              auto cell = view.dequeueCell();
                              if (!cell) cell = engine::ui::TableViewCell::create();
                              cell->removeAllChildren();
                              cell->addChild(
                                  engine::Label::createWithTTF(std::to_string(idx), "fonts/fangzheng.ttf", 26));
                              return cell;
                          }});
    return table;
}

void BM_Open(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        auto table = makeTable(rows);
        table->reloadData();
        benchmark::DoNotOptimize(table);
    }
}

// One frame of a steady scroll, a fifth of a row at a time, over the same
// four rows whatever the row count.
void BM_ScrollFrame(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    auto table = makeTable(rows);
    table->reloadData();
    const double top = kView.height - kRow.height * static_cast<double>(rows);
    const double span = kRow.height * 4;
    double travelled = 0;
    for (auto _ : state) {
        travelled += kRow.height / 5;
        if (travelled > span) travelled = 0;
        table->setContentOffset({0, top + travelled});
    }
}

BENCHMARK(BM_Open)->Arg(10)->Arg(10000);
BENCHMARK(BM_ScrollFrame)->Arg(10)->Arg(10000);

}  // namespace

std::vector<BenchRatio> benchRatios()
{
    return {
        {"open, 10,000 rows against 10", "BM_Open/10000", "BM_Open/10", 1.5},
        {"one scrolled frame, 10,000 rows against 10", "BM_ScrollFrame/10000", "BM_ScrollFrame/10", 1.5},
    };
}
