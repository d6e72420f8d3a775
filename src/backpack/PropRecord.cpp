#include "src/backpack/PropRecord.h"

#include "src/util/protobuf/FieldTable.h"

#include <algorithm>

PropRecord PropRecord::fromFields(const FieldTable& item)
{
    PropRecord record;
    record.id = item["id"].asInt();
    record.count = item["count"].asInt();
    record.type = static_cast<std::int32_t>(item["type"].asInt());
    record.stackable = item["stackable"].asInt();
    record.sell = static_cast<std::int32_t>(item["sell"].asInt());
    record.itemlevel = static_cast<std::int32_t>(item["itemlevel"].asInt());
    record.itemtype = static_cast<std::int32_t>(item["itemtype"].asInt());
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
