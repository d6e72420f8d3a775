#include "src/backpack/PropRecord.h"

#include "src/util/FieldTable.h"

PropRecord PropRecord::fromFields(const FieldTable& item)
{
    PropRecord record;
    record.id = item["id"].asInt();
    record.count = item["count"].asInt();
    record.type = static_cast<int>(item["type"].asInt());
    record.stackable = item["stackable"].asInt();
    record.sell = static_cast<int>(item["sell"].asInt());
    record.itemlevel = static_cast<int>(item["itemlevel"].asInt());
    record.itemtype = static_cast<int>(item["itemtype"].asInt());
    return record;
}
