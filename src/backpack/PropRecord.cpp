#include "src/backpack/PropRecord.h"

#include "src/util/protobuf/FieldTable.h"

#include <algorithm>

PropRecord PropRecord::fromFields(const FieldTable& item)
{
    // Each field is 0 when absent, unreadable or outside its type's range.
    // Read in the order the item message lists them: each look-up then
    // finds its field first.
    PropRecord record;
    record.id = item.read<std::int64_t>("id").value_or(0);
    record.count = item.read<std::int64_t>("count").value_or(0);
    record.type = item.read<std::int32_t>("type").value_or(0);
    record.stackable = item.read<std::int64_t>("stackable").value_or(0);
    record.sell = item.read<std::int32_t>("sell").value_or(0);
    record.itemlevel = item.read<std::int32_t>("itemlevel").value_or(0);
    record.itemtype = item.read<std::int32_t>("itemtype").value_or(0);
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
