/*
 * Finds entries by linear scan; the first of duplicate names wins.
 */
#include "sim/EntryTable.h"

const EntryTable::Entry* EntryTable::find(std::string_view name) const
{
    for (const auto& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}
