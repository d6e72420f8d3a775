#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

// A vertical list of rows of one size that fills from the top and builds
// only the rows in view: a row that comes into view is asked of the data
// source, every time it comes into view; a row that leaves it is taken out
// and either kept for dequeueCell or cleaned up. The content offset is the
// inner container's position: its y is the height of the content's lower
// edge above the view's lower edge (view minus content at the top, 0 with
// the last row at the bottom).
//
// The callbacks may call back into the table. A reloadData asked for while
// the table is at work (inside the row count, a row builder, the recycle
// callback, or a scroll callback they set off) runs once that work is done,
// as one reload however often it was asked; one asked for again by that
// reload's own callbacks is dropped with a log line, so a data source that
// asks on every row still settles. A row the builder hands back while it is
// in view is refused with a log line and its place left empty.
class TableView : public ScrollView {
public:
    struct DataSource {
        std::function<std::size_t(TableView&)> numberOfCells;
        // The row at `idx` (from 0, the top row); it may come from
        // dequeueCell. Null leaves the place empty.
        std::function<std::shared_ptr<TableViewCell>(TableView&, std::size_t idx)> cellAtIndex;
    };
    using TableCallback = std::function<void(TableView&)>;
    using CellCallback = std::function<void(TableView&, TableViewCell&)>;

    // A cell size that is not finite is refused (logged): no rows show.
    static std::shared_ptr<TableView> create(Size viewSize, Size cellSize);
    ~TableView() override;

    std::string_view typeName() const override { return "TableView"; }

    void setDataSource(DataSource source) { source_ = std::move(source); }
    // After every move of the content, once the rows in view are built.
    void setScrollCallback(TableCallback callback) { scrollCallback_ = std::move(callback); }
    // A row leaving the view, before it is kept or cleaned up.
    void setCellRecycledCallback(CellCallback callback) { recycledCallback_ = std::move(callback); }

    // Asks the data source for the row count and builds the rows in view
    // afresh; the content starts at the top.
    void reloadData();

    // A row that left the view and may be filled again, or null.
    std::shared_ptr<TableViewCell> dequeueCell();
    // The row at `idx` while it is in view, or null.
    std::shared_ptr<TableViewCell> cellAtIndex(std::size_t idx) const;
    // The rows in view, top first.
    const std::vector<std::shared_ptr<TableViewCell>>& liveCells() const { return live_; }

    std::size_t numberOfCells() const { return count_; }
    Size getViewSize() const { return getContentSize(); }
    Size getCellSize() const { return cellSize_; }
    Vec2 getContentOffset() const { return getInnerContainerPosition(); }
    void setContentOffset(Vec2 offset) { setInnerContainerPosition(offset); }

protected:
    void onInnerContainerMoved() override;

private:
    struct Range {
        std::size_t first = 0;
        std::size_t end = 0;  // one past the last
        bool holds(std::size_t idx) const { return idx >= first && idx < end; }
    };

    // Runs `work` while the table counts as at work; a reload asked for
    // meanwhile runs once the outermost work is done.
    void runWork(void (TableView::*work)());
    void reload();
    Range rangeInView() const;
    void updateCells();
    void placeRowsInView();
    bool isInView(const TableViewCell& cell) const;
    void recycle(const std::shared_ptr<TableViewCell>& cell);
    void buildCell(std::size_t idx);

    DataSource source_;
    TableCallback scrollCallback_;
    CellCallback recycledCallback_;
    Size cellSize_;
    std::size_t count_ = 0;
    std::vector<std::shared_ptr<TableViewCell>> live_;
    // The rows of a pass under way, top first; live_ once it is done.
    std::vector<std::shared_ptr<TableViewCell>> building_;
    std::deque<std::shared_ptr<TableViewCell>> free_;
    int working_ = 0;
    bool reloadAsked_ = false;
    bool inAskedReload_ = false;
    bool updating_ = false;
    bool moved_ = false;
};

}  // namespace engine::ui
