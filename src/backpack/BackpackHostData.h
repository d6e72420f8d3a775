#pragma once

#include <cstdint>
#include <string>

// What the backpack reads from the host's item catalogue and the player's
// fields, and writes back, by number.
namespace BackpackHost {

namespace ItemAttr {
inline constexpr int NAME = 1;
inline constexpr int ICON = 2;
inline constexpr int USABLE = 3;          // 0: not usable
inline constexpr int BUY_CURRENCY = 5;    // 0 not for sale, 1 gold, 2 diamonds
inline constexpr int UNIT_PRICE = 6;
inline constexpr int BUY_VIP = 7;         // VIP level needed to buy
inline constexpr int SELL_CURRENCY = 10;  // 0: not sellable
inline constexpr int GIFTABLE = 12;       // 1: may be given
inline constexpr int GIVE_VIP = 13;       // VIP level needed to give
inline constexpr int DESCRIPTION = 17;
inline constexpr int USE_VIP = 19;  // VIP level needed to use; 0 none

inline constexpr int CURRENCY_GOLD = 1;
inline constexpr int CURRENCY_DIAMONDS = 2;
}  // namespace ItemAttr

namespace PlayerSlot {
inline constexpr int USER_ID = 2;
inline constexpr int GOLD = 3;
inline constexpr int PURCHASE_GOLD = 5;  // gold as the purchase check reads it
inline constexpr int VIP = 7;
inline constexpr int DIAMONDS = 12;
}  // namespace PlayerSlot

namespace Sound {
inline constexpr int CLICK = 2;
inline constexpr int GIFT_PANEL = 4;
}  // namespace Sound

std::int64_t itemNumber(int attribute, std::int64_t itemId);
std::string itemText(int attribute, std::int64_t itemId);
std::int64_t playerNumber(int slot);
// Writes the field's new total.
void setPlayerNumber(int slot, std::int64_t total);
void playSound(int sound);

}  // namespace BackpackHost
