#pragma once

#include <string_view>

// The numbers of the red dots the host keeps; shared with the host, so they
// never change. A screen registers its dot sprite under one of them.
namespace RED_DOT_TYPE {

inline constexpr int DT_QD = 1;          // lobby: sign-in button
inline constexpr int DT_HD = 2;          // lobby: activities button
inline constexpr int DT_PHB = 3;         // lobby: leaderboard button
inline constexpr int DT_TX = 4;          // lobby: head picture
inline constexpr int DT_BB = 5;          // lobby: backpack button
inline constexpr int QD_MRQD = 6;        // sign-in window: daily sign-in
inline constexpr int HD_JRLP = 7;        // activity hub: festival-gift tab
inline constexpr int HD_XLQG = 8;        // activity hub: rush-purchase tab
inline constexpr int HD_QMFD = 9;        // activity hub: lucky-bag tab
inline constexpr int PHB_ZRPH = 10;      // leaderboards: yesterday's ranking
inline constexpr int PHB_LQJL_TH = 11;   // leaderboards: claim, yesterday's tycoon list
inline constexpr int PHB_LQJL_JQ = 12;   // leaderboards: claim, yesterday's lottery-ticket list
inline constexpr int PHB_LQJL_BY = 13;   // leaderboards: claim, yesterday's fishing list
inline constexpr int PHB_LQJL_ZX = 14;   // leaderboards: claim, yesterday's online-time list
inline constexpr int PHB_LQJL_MR = 15;   // leaderboards: claim, yesterday's daily-star list
inline constexpr int BIND_PHONE = 16;    // player center: the not-bound button
inline constexpr int HD_SHUANGJIE = 17;  // activity hub: double-festival tab

}  // namespace RED_DOT_TYPE

// The image of the red-dot sprites that screens create and register.
inline constexpr std::string_view RED_DOT_RES_PATH = "src/red_dot.png";
