#pragma once

#include <string_view>

// The numbers by which the web activity server names the activities.
namespace ActivityCode {

inline constexpr int RUSH_PURCHASE = 101;
inline constexpr int LUCKY_BAG = 102;
inline constexpr int FESTIVAL_GIFT = 104;
inline constexpr int DOUBLE_FESTIVAL = 105;
inline constexpr int TICKET_EXCHANGE = 106;
inline constexpr int ONE_YUAN = 120;
inline constexpr int TREASURE_DRAW = 121;
inline constexpr int TREASURE_FUND = 125;
inline constexpr int LUCKY_WHEEL = 126;
inline constexpr int INVESTMENT_PLAN = 127;
inline constexpr int LUCKY_COLLECTION = 128;
inline constexpr int SHARE_REWARD = 129;

}  // namespace ActivityCode
