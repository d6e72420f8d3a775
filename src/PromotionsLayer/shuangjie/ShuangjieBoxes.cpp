/*
 * Turns an opening reply into a list of items, and such a list into id texts, keeping order and
 * duplicates.
 */
#include "src/PromotionsLayer/shuangjie/ShuangjieBoxes.h"

namespace ShuangjieBoxes {

std::vector<Item> itemsWon(const FieldTable& reply)
{
    std::vector<Item> items;
    for (const auto& entry : reply["actionItem"]) {
        // An entry lacking a field is still listed, with 0 in its place.
        items.push_back({entry.read<std::int64_t>("itemid").value_or(0), entry.read<std::int64_t>("count").value_or(0)});
    }
    return items;
}

std::vector<std::string> itemIds(const std::vector<Item>& items)
{
    std::vector<std::string> ids;
    ids.reserve(items.size());
    for (const auto& item : items) ids.push_back(std::to_string(item.itemid));
    return ids;
}

}  // namespace ShuangjieBoxes
