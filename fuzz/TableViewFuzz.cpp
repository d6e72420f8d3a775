// A table view driven by row counts, row heights, offsets, jumps, scrolls
// and drags, with callbacks that call back into it: reloads and moves from
// the row builder, the recycle and the scroll callback, extra dequeues, a
// row handed back while in view, no row at all. What must hold after every
// step: the rows in view are rows of the table, top first, each in the
// content and over the view; dequeueCell never hands out a row in view.
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/TableView.h"
#include "fuzz/ByteReader.h"
#include "fuzz/FreshScene.h"
#include "fuzz/FuzzCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::ui::TableView;
using engine::ui::TableViewCell;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Heights a screen uses, edge values and values that are no height at all;
// past the list, a plain number from the input. Views stay the size of a
// screen and rows at least 8 high, so that a view holds a few hundred rows
// at most and a run stays quick.
double height(fuzz::ByteReader& input, double most)
{
    static constexpr std::array<double, 8> kHeights{88, 430, 8, 0, -5, kNan, kInf, -kInf};
    const std::size_t which = input.pick(kHeights.size() + 2);
    if (which < kHeights.size()) return kHeights[which];
    return which == kHeights.size() ? most : 8 + input.byte() * 4.0;
}

std::size_t rowCount(fuzz::ByteReader& input)
{
    static constexpr std::array<std::size_t, 5> kCounts{0, 1, 5, 20, std::numeric_limits<std::size_t>::max()};
    const std::size_t which = input.pick(kCounts.size() + 1);
    return which < kCounts.size() ? kCounts[which] : input.number<std::uint16_t>();
}

double offset(fuzz::ByteReader& input)
{
    static constexpr std::array<double, 5> kOffsets{0, -1e18, 1e18, kNan, kInf};
    const std::size_t which = input.pick(kOffsets.size() + 1);
    return which < kOffsets.size() ? kOffsets[which] : input.number<std::int16_t>() * 8.0;
}

// What a callback does to the table, each at most `budget` times in all, so
// that a callback moving the table on every call still ends.
enum class Disrupt { Nothing, Reload, Move, Jump, Dequeue, HandBackPooled, NoRow, Close, kCount };

class Run {
public:
    explicit Run(fuzz::ByteReader& input) : input_(input)
    {
        scene_ = fuzz::freshRunningScene();
        const double viewHeight = height(input_, 2000);
        const engine::Size cell{242, height(input_, 1e300)};
        table_ = TableView::create({250, viewHeight}, cell);
        rows_ = rowCount(input_);
        table_->setDataSource({[this](TableView& view) {
                                   disrupt(view, countDisrupt_);
                                   return rows_;
                               },
                               [this](TableView& view, std::size_t idx) { return build(view, idx); }});
        table_->setCellRecycledCallback([this](TableView& view, TableViewCell&) { disrupt(view, recycleDisrupt_); });
        table_->setScrollCallback([this](TableView& view) { disrupt(view, scrollDisrupt_); });
        scene_->addChild(table_);
    }

    ~Run()
    {
        table_.reset();
        pool_.clear();
        scene_.reset();
        engine::Director::reset();
    }

    void play()
    {
        table_->reloadData();
        check();
        while (!input_.empty()) {
            step();
            check();
        }
        while (auto cell = table_->dequeueCell()) {
            if (std::ranges::count(table_->liveCells(), cell) != 0) fuzz::fail("dequeueCell gave a row in view");
        }
    }

private:
    void step()
    {
        auto& touches = engine::Director::get().touchDispatcher();
        switch (input_.pick(9)) {
        case 0:
            rows_ = rowCount(input_);
            table_->reloadData();
            break;
        case 1: table_->setContentOffset({0, offset(input_)}); break;
        case 2: table_->jumpToPercentVertical(input_.byte() - 20.0); break;
        case 3:
            table_->scrollToPercentVertical(input_.byte(), input_.byte() / 64.0, input_.pick(2) == 1);
            for (int frame = input_.byte() % 32; frame > 0; --frame) engine::Director::get().step(1.0 / 30);
            break;
        case 4: {
            const engine::Vec2 from{1.0 + input_.byte(), 1.0 + input_.byte() * 2};
            touches.touchBegan(1, from);
            touches.touchMoved(1, from + engine::Vec2{0, offset(input_)});
            touches.touchMoved(1, from + engine::Vec2{0, offset(input_)});
            if (input_.pick(2) == 1) {
                touches.touchEnded(1, from);
            } else {
                touches.touchCancelled(1, from);
            }
            break;
        }
        case 5: table_->setBounceEnabled(input_.pick(2) == 1); break;
        case 6:
            budget_ = input_.byte() % 8;
            disruptAt_ = input_.byte();
            break;
        case 7: {
            const std::array<Disrupt*, 4> callbacks{&buildDisrupt_, &recycleDisrupt_, &scrollDisrupt_, &countDisrupt_};
            *callbacks[input_.pick(callbacks.size())] =
                static_cast<Disrupt>(input_.pick(static_cast<std::size_t>(Disrupt::kCount)));
            break;
        }
        default: table_->removeFromParent(); break;
        }
    }

    std::shared_ptr<TableViewCell> build(TableView& view, std::size_t idx)
    {
        if (idx % 256 == disruptAt_) {
            switch (buildDisrupt_) {
            case Disrupt::HandBackPooled:
                if (!pool_.empty()) return pool_[idx % pool_.size()];
                break;
            case Disrupt::NoRow:
                if (budget_ > 0) {
                    --budget_;
                    return nullptr;
                }
                break;
            default: disrupt(view, buildDisrupt_); break;
            }
        }
        auto cell = view.dequeueCell();
        if (cell && std::ranges::count(view.liveCells(), cell) != 0) fuzz::fail("dequeueCell gave a row in view");
        if (!cell) {
            cell = TableViewCell::create();
            if (pool_.size() < 16) pool_.push_back(cell);
        }
        return cell;
    }

    void disrupt(TableView& view, Disrupt what)
    {
        if (what == Disrupt::Nothing || budget_ == 0) return;
        --budget_;
        switch (what) {
        case Disrupt::Reload: view.reloadData(); break;
        case Disrupt::Move:
            view.setContentOffset({0, view.getContentOffset().y + input_.number<std::int8_t>() * 11.0});
            break;
        case Disrupt::Jump: view.jumpToPercentVertical(input_.byte() % 101); break;
        case Disrupt::Dequeue: {
            auto cell = view.dequeueCell();
            if (cell && std::ranges::count(view.liveCells(), cell) != 0) fuzz::fail("dequeueCell gave a row in view");
            break;
        }
        case Disrupt::Close: view.removeFromParent(); break;
        default: break;
        }
    }

    void check() const
    {
        if (table_->isCleanedUp()) return;
        const auto& live = table_->liveCells();
        const double rowHeight = table_->getCellSize().height;
        const double offsetY = table_->getContentOffset().y;
        const double viewHeight = table_->getViewSize().height;
        for (std::size_t i = 0; i < live.size(); ++i) {
            const auto& cell = *live[i];
            if (cell.getIdx() >= table_->numberOfCells()) {
                fuzz::fail("row " + std::to_string(cell.getIdx()) + " is in view in a table of " +
                           std::to_string(table_->numberOfCells()));
            }
            if (i > 0 && live[i - 1]->getIdx() >= cell.getIdx()) fuzz::fail("rows in view out of order");
            if (cell.getParent() != table_->getInnerContainer()) fuzz::fail("a row in view is not in the content");
            // Over the view, where the numbers are small enough to place rows exactly.
            if (table_->getInnerContainerSize().height > 1e12) continue;
            const double bottom = offsetY + cell.getPositionY();
            if (bottom > viewHeight || bottom + rowHeight < 0) {
                fuzz::fail("row " + std::to_string(cell.getIdx()) + " is in view but lies outside it");
            }
        }
    }

    fuzz::ByteReader& input_;
    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<TableView> table_;
    // Rows the data source made, to hand back at the wrong time.
    std::vector<std::shared_ptr<TableViewCell>> pool_;
    std::size_t rows_ = 0;
    int budget_ = 0;
    std::size_t disruptAt_ = 0;
    Disrupt buildDisrupt_ = Disrupt::Nothing;
    Disrupt recycleDisrupt_ = Disrupt::Nothing;
    Disrupt scrollDisrupt_ = Disrupt::Nothing;
    Disrupt countDisrupt_ = Disrupt::Nothing;
};

}  // namespace

LOBBY_FUZZ_PLAY_SCRIPTS(Run)
