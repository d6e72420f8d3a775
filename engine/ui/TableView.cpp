/*
 * Keeps rows for the visible stretch of a long list and reuses those that leave it. A move of the
 * container reaches onInnerContainerMoved and then updateCells, which compares live_ with
 * rangeInView, recycles the rows outside it and asks the data source for the missing ones.
 * Recycled rows wait in free_ until dequeueCell hands them out. A new table has no rows until
 * reloadData has asked for the count.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

std::shared_ptr<TableView> TableView::create(Size viewSize, Size cellSize)
{
    auto view = make<TableView>();
    view->setup();
    view->setDirection(ScrollDirection::VERTICAL);
    view->cellSize_ = cellSize;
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
    const auto self = shared_from_this();
    // live_ is emptied first, so the recycled callback does not find the old rows through the
    // table, and the loop runs over a copy.
    const auto leaving = live_;
    live_.clear();
    for (const auto& cell : leaving) recycle(cell);
    count_ = source_.numberOfCells ? source_.numberOfCells(*this) : 0;
    setInnerContainerSize({getViewSize().width, cellSize_.height * static_cast<double>(count_)});
    const Vec2 top{0, getViewSize().height - getInnerContainerSize().height};
    if (getContentOffset() != top) setContentOffset(top);
    // Needed when the offset was already at the top: nothing moved then, so the hook did not build
    // the rows.
    updateCells();
}

std::shared_ptr<TableViewCell> TableView::dequeueCell()
{
    if (free_.empty()) return nullptr;
    auto cell = free_.front();
    free_.pop_front();
    return cell;
}

std::shared_ptr<TableViewCell> TableView::cellAtIndex(std::size_t idx) const
{
    const auto found =
        std::find_if(live_.begin(), live_.end(), [idx](const auto& cell) { return cell->getIdx() == idx; });
    return found == live_.end() ? nullptr : *found;
}

void TableView::onInnerContainerMoved()
{
    const auto self = shared_from_this();
    updateCells();
    if (isCleanedUp() || !scrollCallback_) return;
    // Copied, so that a callback that replaces itself does not destroy the function while it runs.
    auto callback = scrollCallback_;
    callback(*this);
}

TableView::Range TableView::rangeInView() const
{
    const double rowHeight = cellSize_.height;
    if (count_ == 0 || rowHeight <= 0) return {};
    // With 10 rows of 50 in a view of 200 and an offset of -270, contentTop is 230: the view
    // covers 30 to 230 below the content's top, so first is 0 and end is 5.
    const double contentTop = getInnerContainerSize().height + getContentOffset().y;
    // From the content's top edge down to the view's top and bottom edges.
    const double toViewTop = contentTop - getViewSize().height;
    const double toViewBottom = contentTop;
    const double count = static_cast<double>(count_);
    const double first = std::clamp(std::floor(toViewTop / rowHeight), 0.0, count);
    const double end = std::clamp(std::ceil(toViewBottom / rowHeight), 0.0, count);
    if (first >= end) return {};
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(end)};
}

void TableView::updateCells()
{
    // A row built here may move the content again; the rows then follow
    // the latest place.
    if (updating_) {
        moved_ = true;
        return;
    }
    const auto self = shared_from_this();
    updating_ = true;
    do {
        moved_ = false;
        const Range range = rangeInView();
        std::vector<std::shared_ptr<TableViewCell>> kept;
        std::vector<std::shared_ptr<TableViewCell>> leaving;
        for (const auto& cell : live_) (range.holds(cell->getIdx()) ? kept : leaving).push_back(cell);
        live_ = kept;
        for (const auto& cell : leaving) recycle(cell);

        std::vector<std::shared_ptr<TableViewCell>> next;
        next.reserve(range.end - range.first);
        auto keptCell = kept.begin();
        // Merges kept and new rows in index order, relying on live_ being sorted. The data source
        // may move the content or clean up the view; either ends the pass early.
        for (std::size_t idx = range.first; idx < range.end && !isCleanedUp() && !moved_; ++idx) {
            if (keptCell != kept.end() && (*keptCell)->getIdx() == idx) {
                next.push_back(*keptCell++);
            } else {
                buildCell(idx, next);
            }
        }
        // After an early end, kept rows not yet reached stay in live_, so the next pass can keep
        // or recycle them.
        next.insert(next.end(), keptCell, kept.end());
        live_ = std::move(next);
    } while (moved_ && !isCleanedUp());
    updating_ = false;
}

void TableView::recycle(const std::shared_ptr<TableViewCell>& cell)
{
    if (recycledCallback_) {
        auto callback = recycledCallback_;
        callback(*this, *cell);
    }
    cell->removeFromParent(false);
    free_.push_back(cell);
    const double rowHeight = std::max(cellSize_.height, 1.0);
    // Rows of 60 in a view of 200 give 4 + 1, as rows may be cut at both edges. Beyond that, the
    // longest waiting are cleaned up first.
    const auto mostInView = static_cast<std::size_t>(std::ceil(getViewSize().height / rowHeight)) + 1;
    while (free_.size() > mostInView) {
        free_.front()->cleanupTree();
        free_.pop_front();
    }
}

void TableView::buildCell(std::size_t idx, std::vector<std::shared_ptr<TableViewCell>>& into)
{
    auto cell = source_.cellAtIndex ? source_.cellAtIndex(*this, idx) : nullptr;
    if (!cell || isCleanedUp()) return;
    cell->setIdx(idx);
    cell->setContentSize(cellSize_);
    // In content 500 high with rows of 50, row 0 gets y = 450 and row 9 gets 0.
    cell->setPosition(0, getInnerContainerSize().height - cellSize_.height * static_cast<double>(idx + 1));
    if (cell->getParent() != getInnerContainer()) {
        cell->removeFromParent(false);
        getInnerContainer()->addChild(cell);
    }
    into.push_back(std::move(cell));
}

}  // namespace engine::ui
