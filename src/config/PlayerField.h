#pragma once

// The slots of the player's fields that the host keeps; shared with the
// host, so they never change. A write passes the field's new value, never
// an increment.
namespace PlayerField {

inline constexpr int USER_ID = 2;
inline constexpr int GOLD = 3;
inline constexpr int BANK_GOLD = 4;
inline constexpr int PURCHASE_GOLD = 5;     // gold as the backpack's purchase check reads it
inline constexpr int LOTTERY_TICKETS = 6;
inline constexpr int VIP_LEVEL = 7;
inline constexpr int NICKNAME = 8;
inline constexpr int HEAD = 9;              // built-in head picture
inline constexpr int SEX = 10;
inline constexpr int CUSTOM_PHOTO = 11;     // the custom photo's URL as text; a number means none
inline constexpr int DIAMONDS = 12;
inline constexpr int NICKNAME_CHANGES = 13;
inline constexpr int COLLECTED = 14;        // collected count
inline constexpr int REGISTERED = 15;       // a registered account; 0 for a guest
inline constexpr int ACCOUNT = 16;          // the registered account's name
inline constexpr int PASSWORD = 17;

}  // namespace PlayerField
