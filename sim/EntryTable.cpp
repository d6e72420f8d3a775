#include "sim/EntryTable.h"

const EntryTable::Entry* EntryTable::find(std::string_view name) const
{
    for (const auto& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

std::vector<std::string> EntryTable::names() const
{
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.name);
    return names;
}

std::string EntryTable::arityMismatch(const std::string& name, std::size_t given,
                                      const std::vector<std::pair<std::string_view, std::string_view>>& params)
{
    std::string text = name + " takes " + std::to_string(params.size()) + " argument(s), not " + std::to_string(given);
    for (std::size_t i = 0; i < params.size(); ++i) {
        text += (i == 0 ? ": " : ", ") + std::string(params[i].first) + " (" + std::string(params[i].second) + ")";
    }
    return text;
}
