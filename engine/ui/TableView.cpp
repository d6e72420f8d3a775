/*
 * Shows a long list with row objects only for the places in view, passing them between live_,
 * building_ and the free_ pool. A reload and a move of the content both lead to placeRowsInView,
 * which compares the range in view with the live rows, recycles those outside it and asks the data
 * source for the missing ones. Callbacks may re-enter along the way, so runWork counts nested work
 * and puts off reloads, and a move during a pass makes that pass start over.
 */
#include "engine/ui/TableView.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace engine::ui {
namespace {

// Sets a flag or count for a scope and puts the old value back, also when a
// callback throws.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& value, T during) : value_(value), before_(std::exchange(value, during)) {}
    ~ScopedValue() { value_ = before_; }
    // A copy would put the old value back a second time.
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& value_;
    T before_;
};

// A whole number of rows from 0 to `most`: NaN and anything below 0 is 0.
// Compared as doubles first, since casting a double past the range of
// std::size_t is undefined.
std::size_t wholeRows(double rows, std::size_t most)
{
    if (!(rows > 0)) return 0;
    if (rows >= static_cast<double>(most)) return most;
    return std::min(static_cast<std::size_t>(rows), most);
}

}  // namespace

std::shared_ptr<TableView> TableView::create(Size viewSize, Size cellSize)
{
    auto view = make<TableView>();
    view->setup();
    view->setDirection(ScrollDirection::VERTICAL);
    if (cellSize.isFinite()) {
        view->cellSize_ = cellSize;
    } else {
        logLine("table view: a cell size of (" + std::to_string(cellSize.width) + ", " +
                std::to_string(cellSize.height) + ") is not finite; refused");
    }
    view->setContentSize(viewSize);
    return view;
}

TableView::~TableView()
{
    // Rows kept for reuse are out of the tree; they are done with here.
    for (const auto& cell : free_) cell->cleanupTree();
}

void TableView::reloadData()
{
    if (working_ == 0) {
        runWork(&TableView::reload);
    } else if (inAskedReload_) {
        logLine("table view: reloadData asked again by the reload it asked for; dropped");
    } else {
        reloadAsked_ = true;
    }
}

void TableView::runWork(void (TableView::*work)())
{
    const auto self = shared_from_this();
    {
        // The inner block ends before the test below, so nested work still sees a count above 0
        // and leaves the reload to the outermost call.
        const ScopedValue working(working_, working_ + 1);
        (this->*work)();
    }
    if (working_ > 0 || !reloadAsked_ || isCleanedUp()) return;
    // Cleared first, so the repeat happens once. If the row builder calls reloadData for every
    // row, the first reload sets the flag, this second one runs, and its own requests are dropped.
    reloadAsked_ = false;
    const ScopedValue asked(inAskedReload_, true);
    runWork(&TableView::reload);
}

void TableView::reload()
{
    // Emptied before recycling, so that the recycle callback and isInView no longer find the old
    // rows in view.
    const auto leaving = std::exchange(live_, {});
    for (const auto& cell : leaving) recycle(cell);
    if (isCleanedUp()) return;
    const std::size_t count = source_.numberOfCells ? source_.numberOfCells(*this) : 0;
    const double height = cellSize_.height * static_cast<double>(count);
    if (std::isfinite(height)) {
        count_ = count;
    } else {
        logLine("table view: " + std::to_string(count) + " rows of height " + std::to_string(cellSize_.height) +
                " are too tall to show; none shown");
        // setInnerContainerSize would refuse an infinite height and leave the old content size
        // under the new count.
        count_ = 0;
    }
    setInnerContainerSize({getViewSize().width, cellSize_.height * static_cast<double>(count_)});
    // The container's size is read back because it may exceed the rows: two rows of 30 in a view
    // of 100 give a container of 100 and an offset of 0, not 40.
    const Vec2 top{0, getViewSize().height - getInnerContainerSize().height};
    if (getContentOffset() != top) setContentOffset(top);
    // Builds the rows when the content was already at the top and no move triggered a pass.
    updateCells();
}

std::shared_ptr<TableViewCell> TableView::dequeueCell()
{
    if (free_.empty()) return nullptr;
    // recycle adds at the back, so the row that has waited longest is reused first.
    auto cell = free_.front();
    free_.pop_front();
    return cell;
}

std::shared_ptr<TableViewCell> TableView::cellAtIndex(std::size_t idx) const
{
    // During a pass live_ holds just the kept rows; one built in that pass is found here after it
    // ends.
    const auto found =
        std::find_if(live_.begin(), live_.end(), [idx](const auto& cell) { return cell->getIdx() == idx; });
    return found == live_.end() ? nullptr : *found;
}

void TableView::onInnerContainerMoved()
{
    const auto self = shared_from_this();
    updateCells();
    if (isCleanedUp() || !scrollCallback_) return;
    // Copied, so the callback may replace itself while it runs.
    auto callback = scrollCallback_;
    callback(*this);
}

TableView::Range TableView::rangeInView() const
{
    const double rowHeight = cellSize_.height;
    if (count_ == 0 || !(rowHeight > 0)) return {};
    const double contentTop = getInnerContainerSize().height + getContentOffset().y;
    // From the content's top edge down to the view's top and bottom edges.
    const double toViewTop = contentTop - getViewSize().height;
    const double toViewBottom = contentTop;
    // Ten rows of 30 in a view of 100, scrolled to y -150: the content top is at 150, so the edges
    // lie 50 and 150 below it and the range is rows 1 to 4, with end 5.
    const std::size_t first = wholeRows(std::floor(toViewTop / rowHeight), count_);
    const std::size_t end = wholeRows(std::ceil(toViewBottom / rowHeight), count_);
    if (first >= end) return {};
    return {first, end};
}

void TableView::updateCells()
{
    // A row built here may move the content again; the rows then follow
    // the latest place.
    if (updating_) {
        moved_ = true;
        return;
    }
    runWork(&TableView::placeRowsInView);
}

void TableView::placeRowsInView()
{
    const ScopedValue updating(updating_, true);
    do {
        moved_ = false;
        const Range range = rangeInView();
        std::vector<std::shared_ptr<TableViewCell>> kept;
        std::vector<std::shared_ptr<TableViewCell>> leaving;
        // Splitting keeps the order, top first, which the merge below relies on.
        for (const auto& cell : live_) (range.holds(cell->getIdx()) ? kept : leaving).push_back(cell);
        // Has to precede recycle, whose isInView test after a callback would otherwise take a
        // leaving row for one built again.
        live_ = kept;
        for (const auto& cell : leaving) recycle(cell);

        building_.clear();
        auto keptCell = kept.begin();
        // A move makes the range stale, so the pass breaks off and the outer loop starts again.
        for (std::size_t idx = range.first; idx < range.end && !isCleanedUp() && !moved_; ++idx) {
            if (keptCell != kept.end() && (*keptCell)->getIdx() == idx) {
                building_.push_back(*keptCell++);
            } else {
                buildCell(idx);
            }
        }
        // After an early stop, kept rows not yet reached must stay in the list, or they would
        // remain children of the container without being tracked.
        building_.insert(building_.end(), keptCell, kept.end());
        live_ = std::exchange(building_, {});
        // Rows kept from before a reload that changed the content's height
        // move with its top edge.
        const double contentHeight = getInnerContainerSize().height;
        for (const auto& cell : live_) {
            // Row 0 of height 30 in content 300 high gets y 270, and row 9 gets 0.
            cell->setPosition(0, contentHeight - cellSize_.height * static_cast<double>(cell->getIdx() + 1));
        }
    } while (moved_ && !isCleanedUp());
}

bool TableView::isInView(const TableViewCell& cell) const
{
    const auto same = [&cell](const auto& live) { return live.get() == &cell; };
    // Both lists count, since rows built in the current pass are not in live_ yet.
    return std::ranges::any_of(live_, same) || std::ranges::any_of(building_, same);
}

void TableView::recycle(const std::shared_ptr<TableViewCell>& cell)
{
    if (recycledCallback_) {
        auto callback = recycledCallback_;
        callback(*this, *cell);
        // The callback may have moved the content and built the row again.
        if (isInView(*cell)) return;
    }
    cell->removeFromParent(false);
    free_.push_back(cell);
    // The floor of 1 avoids dividing by zero.
    const double rowHeight = std::max(cellSize_.height, 1.0);
    // A view of 100 with rows of 30 keeps up to 4 + 1 = 5 spare rows. The limit is one below the
    // maximum so that adding 1 cannot wrap to 0.
    const std::size_t mostInView =
        wholeRows(std::ceil(getViewSize().height / rowHeight), std::numeric_limits<std::size_t>::max() - 1) + 1;
    while (free_.size() > mostInView) {
        free_.front()->cleanupTree();
        free_.pop_front();
    }
}

void TableView::buildCell(std::size_t idx)
{
    auto cell = source_.cellAtIndex ? source_.cellAtIndex(*this, idx) : nullptr;
    // A place left empty is not remembered, so the next pass that covers it asks for the row
    // again.
    if (!cell || isCleanedUp()) return;
    if (isInView(*cell)) {
        logLine("table view: the row built for " + std::to_string(idx) + " is in view as row " +
                std::to_string(cell->getIdx()) + "; refused");
        return;
    }
    // Handed back without dequeueCell: it is no longer free to hand out.
    std::erase(free_, cell);
    cell->setIdx(idx);
    cell->setContentSize(cellSize_);
    // recycle detaches a row after its callback, so a row rebuilt from inside that callback can
    // still be a child here.
    if (cell->getParent() != getInnerContainer()) {
        cell->removeFromParent(false);
        getInnerContainer()->addChild(cell);
    }
    building_.push_back(std::move(cell));
}

}  // namespace engine::ui
