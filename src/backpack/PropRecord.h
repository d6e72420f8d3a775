#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FieldTable;

// One owned item: the fields of the item list's record, and what the
// screen adds from the host's catalogue. The catalogue's texts are read when
// first asked for: a list of a thousand items shows only a few of them.
struct PropRecord {
    std::int64_t id = 0;
    std::int64_t count = 0;
    int type = 0;  // 0 prop, 1 material, 2 other
    std::int64_t stackable = 1;
    int sell = 0;       // 0: cannot be sold
    int itemlevel = 0;  // 1: the level shown for use is a VIP level from the catalogue
    int itemtype = 0;   // 1 or 2: a gift pack
    bool isShowTeXiao = false;  // newly obtained

    const std::string& name() const;       // catalogue attribute 1
    const std::string& displayid() const;  // catalogue attribute 2, the icon id
    const std::string& discrip() const;    // catalogue attribute 17

    // The list fields of one record of a reply.
    static PropRecord fromFields(const FieldTable& item);

private:
    const std::string& catalogueText(std::optional<std::string>& text, int attribute) const;

    mutable std::optional<std::string> name_;
    mutable std::optional<std::string> displayid_;
    mutable std::optional<std::string> discrip_;
};

// One grid cell: its item's record with `count` the units in this cell, and
// its place (from 1) in the all-items order when the cells were built.
struct PropCell : PropRecord {
    PropCell() = default;
    PropCell(const PropRecord& prop, std::int64_t units) : PropRecord(prop) { count = units; }

    int dataIndex = 0;
};

// Cells are shared: one cell record sits in the all-items list and in the
// list of its type at once.
using PropCellList = std::vector<std::shared_ptr<PropCell>>;
