#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The double-festival event's boxes (chests) on the login server: the
// player's boxes and totals (845) and the opening of boxes (846).
namespace ShuangjieBoxes {

inline constexpr int kInfoCommand = 845;
inline constexpr int kOpenCommand = 846;
inline constexpr std::string_view kInfoRequest = "LoginServerActionHd.ActionGoodsReq";
inline constexpr std::string_view kInfoReply = "LoginServerActionHd.ActionGoodsResp";
inline constexpr std::string_view kOpenRequest = "LoginServerActionHd.OpenActionGoodsReq";
inline constexpr std::string_view kOpenReply = "LoginServerActionHd.OpenActionGoodsResp";

// One kind of item an opening gave.
struct Item {
    std::int64_t itemid = 0;
    std::int64_t count = 0;
};

// The items of an opening reply, in reply order.
std::vector<Item> itemsWon(const FieldTable& reply);

// The ids of `items` as decimal texts, as the backpack's new-item registry
// takes them.
std::vector<std::string> itemIds(const std::vector<Item>& items);

}  // namespace ShuangjieBoxes
