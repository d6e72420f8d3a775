#include "src/backpack/PropRecord.h"

#include "src/util/protobuf/FieldTable.h"

#include <algorithm>

PropRecord PropRecord::fromFields(const FieldTable& item)
{
    PropRecord record;
    record.id = item.intAt("id");
    record.count = item.intAt("count");
    record.type = static_cast<std::int32_t>(item.intAt("type"));
    record.stackable = item.intAt("stackable");
    record.sell = static_cast<std::int32_t>(item.intAt("sell"));
    record.itemlevel = static_cast<std::int32_t>(item.intAt("itemlevel"));
    record.itemtype = static_cast<std::int32_t>(item.intAt("itemtype"));
    return record;
}

bool PropCellList::holds(const PropCell* cell) const
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

std::shared_ptr<PropCell> PropCellList::firstOf(std::int64_t id) const
{
    const auto found = std::find_if(cells.begin(), cells.end(), [id](const PropCell* cell) { return cell->id == id; });
    return found == cells.end() ? nullptr : std::shared_ptr<PropCell>(block, *found);
}
