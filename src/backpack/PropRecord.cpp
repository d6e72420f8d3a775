#include "src/backpack/PropRecord.h"

#include "src/util/protobuf/FieldTable.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string_view>

namespace {

enum Field : std::uint8_t { kId, kCount, kType, kStackable, kSell, kItemLevel, kItemType, kFieldCount };

// The field a member's name stands for; kFieldCount for any other name.
Field fieldNamed(std::string_view key)
{
    switch (key.size()) {
    case 2: return key == "id" ? kId : kFieldCount;
    case 4: return key == "type" ? kType : key == "sell" ? kSell : kFieldCount;
    case 5: return key == "count" ? kCount : kFieldCount;
    case 8: return key == "itemtype" ? kItemType : kFieldCount;
    case 9: return key == "stackable" ? kStackable : key == "itemlevel" ? kItemLevel : kFieldCount;
    default: return kFieldCount;
    }
}

}  // namespace

PropRecord PropRecord::fromFields(const FieldTable& item)
{
    // One pass over the members rather than a look-up a field: a list holds
    // up to a hundred thousand records. Each field takes the first member of
    // its name, as a keyed read would, and is 0 when absent or unreadable.
    std::array<std::int64_t, kFieldCount> values{};
    std::bitset<kFieldCount> seen;
    for (const auto& member : item) {
        const Field field = fieldNamed(member.key());
        if (field == kFieldCount || seen.test(field)) continue;
        seen.set(field);
        values[field] = member.asInt();
    }
    PropRecord record;
    record.id = values[kId];
    record.count = values[kCount];
    record.type = static_cast<std::int32_t>(values[kType]);
    record.stackable = values[kStackable];
    record.sell = static_cast<std::int32_t>(values[kSell]);
    record.itemlevel = static_cast<std::int32_t>(values[kItemLevel]);
    record.itemtype = static_cast<std::int32_t>(values[kItemType]);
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
