#pragma once

// The attributes of an item in the host's item catalogue, read by number
// and item id; shared with the host, so they never change.
namespace ItemAttribute {

inline constexpr int NAME = 1;
inline constexpr int ICON = 2;            // icon id: the image is a folder, the id and ".png"
inline constexpr int USABLE = 3;          // 0: not usable
inline constexpr int BUY_CURRENCY = 5;    // an ItemCurrency; NONE: not for sale
inline constexpr int UNIT_PRICE = 6;
inline constexpr int BUY_VIP = 7;         // VIP level needed to buy
inline constexpr int SELL_CURRENCY = 10;  // NONE: not sellable
inline constexpr int GIFTABLE = 12;       // 1: may be given
inline constexpr int GIVE_VIP = 13;       // VIP level needed to give
inline constexpr int DESCRIPTION = 17;
inline constexpr int USE_VIP = 19;        // VIP level needed to use; 0 none

}  // namespace ItemAttribute

// The values of the buy and sell currency attributes.
namespace ItemCurrency {

inline constexpr int NONE = 0;
inline constexpr int GOLD = 1;
inline constexpr int DIAMONDS = 2;

}  // namespace ItemCurrency
