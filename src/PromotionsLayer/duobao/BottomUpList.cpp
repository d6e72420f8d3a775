/*
 * Swaps a scroll view for a table view that takes over its name, anchor, position, parent and z
 * order, then fills it and jumps to the bottom. Row numbers are mirrored between the table and
 * `rowAt`, so row 0 ends up lowest.
 */
#include "src/PromotionsLayer/duobao/BottomUpList.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

namespace BottomUpList {

std::shared_ptr<engine::ui::TableView> replace(engine::ui::ScrollView& area, double pitch, double gap,
                                               std::size_t rows, RowAt rowAt)
{
    auto parent = area.getParent();
    if (!parent) return nullptr;
    engine::Size view = area.getContentSize();
    // Three rows with pitch 100 and gap 10 take 290: a view 400 high shrinks to 290, one 200 high
    // stays and scrolls. Without rows this is negative, hence the test for rows below.
    const double height = pitch * static_cast<double>(rows) - gap;
    if (rows > 0 && height <= view.height) view.height = height;
    auto list = engine::ui::TableView::create(view, {view.width, pitch});
    list->setName(area.getName());
    list->setAnchorPoint(area.getAnchorPoint());
    list->setPosition(area.getPosition());
    list->setDataSource({[rows](engine::ui::TableView&) { return rows; },
                         [rows, rowAt = std::move(rowAt)](engine::ui::TableView&, std::size_t idx) {
                             // The view counts its rows from the top.
                             auto cell = engine::ui::TableViewCell::create();
                             if (auto content = rowAt(rows - 1 - idx)) cell->addChild(content);
                             return cell;
                         }});
    // Read before the removal, after which `area` may no longer exist.
    const int z = area.getLocalZOrder();
    area.removeFromParent();
    parent->addChild(list, z);
    list->reloadData();
    list->jumpToBottom();
    return list;
}

}  // namespace BottomUpList
