#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The item table: the game's items, one row per item id. The backpack takes
// what it shows from the host's catalogue; the promotions read names here.
namespace backpack {

struct Row {
    std::int64_t ID = 0;
    std::string_view Name{};
    int Type = 0;  // 0 prop, 1 material, 2 other
    std::string_view Displayid{};  // icon image name
    int Use = 0;  // 1: can be used
    int ItemType = 0;  // 1: a gift pack
    std::int64_t Bean = 0;  // gold contained
    std::int64_t Lottery = 0;
    std::string_view Quantity{};  // "id:count" of an item the item yields
    int ItemLevel = 0;
    int Buy = 0;
    std::int64_t BuyPrice = 0;
    int Hot_Sell = 0;
    int Discount = 0;
    int Sell = 0;
    std::int64_t SellPrice = 0;
    int Stackable = 1;  // units one grid cell holds
    int Bonding = 0;
    std::string_view Describe{};
    std::int64_t Stock = 0;
    std::optional<int> perconsume{};
};

std::span<const Row> rows();
// The first row whose ID is `id`.
std::optional<Row> findRow(std::int64_t id);

}  // namespace backpack
