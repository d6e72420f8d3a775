#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {
class Node;
}
namespace engine::ui {
class ScrollView;
class TableView;
}  // namespace engine::ui

// A list in the place of a layout's scroll view: rows `pitch` apart, the
// first lowest and each next one above it, built only while in view. The
// rows take `pitch` times their number less `gap` (the gap above the top
// row); when that fits the layout's view, the view shrinks to it, else the
// list scrolls, its first rows shown.
namespace BottomUpList {

// Row `row` (from 0, the first): its content, placed at the row's lower left.
using RowAt = std::function<std::shared_ptr<engine::Node>(std::size_t row)>;

// The list, named as the view it replaces; nothing when `area` has no parent.
std::shared_ptr<engine::ui::TableView> replace(engine::ui::ScrollView& area, double pitch, double gap,
                                               std::size_t rows, RowAt rowAt);

}  // namespace BottomUpList
