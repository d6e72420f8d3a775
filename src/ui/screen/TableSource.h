#pragma once

#include "engine/ui/TableView.h"

#include <cstddef>
#include <memory>

// A row that left `table`'s view, as the screen's own row class, or null.
template <class Row>
std::shared_ptr<Row> dequeueCell(engine::ui::TableView& table)
{
    return std::dynamic_pointer_cast<Row>(table.dequeueCell());
}

// A table view's data source that asks `screen`, while it lives, for its
// row count and for the row at an index; a screen gone gives no rows.
template <class Screen>
engine::ui::TableView::DataSource tableSource(const std::shared_ptr<Screen>& screen,
                                              std::size_t (Screen::*rowCount)() const,
                                              std::shared_ptr<engine::ui::TableViewCell> (Screen::*rowAt)(std::size_t))
{
    const std::weak_ptr<Screen> weak = screen;
    return {[weak, rowCount](engine::ui::TableView&) {
                const auto protector = weak.lock();
                return protector ? ((*protector).*rowCount)() : 0;
            },
            [weak, rowAt](engine::ui::TableView&, std::size_t idx) {
                const auto protector = weak.lock();
                return protector ? ((*protector).*rowAt)(idx) : nullptr;
            }};
}
