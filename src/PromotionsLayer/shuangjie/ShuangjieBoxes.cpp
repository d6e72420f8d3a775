/*
 * Copies the items out of an opening reply and turns their ids into texts.
 */
#include "src/PromotionsLayer/shuangjie/ShuangjieBoxes.h"

namespace ShuangjieBoxes {

std::vector<Item> itemsWon(const FieldTable& reply)
{
    std::vector<Item> items;
    for (const auto& entry : reply["actionItem"]) items.push_back({entry.intAt("itemid"), entry.intAt("count")});
    return items;
}

// Order and duplicates are kept: ids 7, 7, 12 give "7", "7", "12".
std::vector<std::string> itemIds(const std::vector<Item>& items)
{
    std::vector<std::string> ids;
    ids.reserve(items.size());
    for (const auto& item : items) ids.push_back(std::to_string(item.itemid));
    return ids;
}

}  // namespace ShuangjieBoxes
