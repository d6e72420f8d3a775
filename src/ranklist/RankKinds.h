#pragma once

#include <optional>
#include <string>

// The leaderboards' vocabulary, agreed with the server: every rank-list
// request carries a kind and a day.
namespace RankType {
inline constexpr int BU_YU_DA_REN = 0;        // fishing master: fish score won
inline constexpr int JIANG_QUAN_DA_REN = 1;   // lottery-ticket master: tickets won
inline constexpr int ZAI_XIAN_SHI_CHANG = 2;  // online time, in milliseconds
inline constexpr int MING_RI_ZHI_XING = 3;    // star of the day: likes received
inline constexpr int TU_HAO_BANG = 4;         // big spender: recharge amount
inline constexpr int HE_DAN_BANG = 5;         // nuke master: the live screen only, no page number
}  // namespace RankType

namespace DayType {
inline constexpr int YESTERDAY = 0;  // closed; its places earn rewards
inline constexpr int TODAY = 1;
}  // namespace DayType

// One list of one day, as the pages number them: the kind at place k of the
// kind menu (big spender, lottery-ticket master, fishing master, online time,
// star of the day) has page 2k - 1 for today and 2k for yesterday.
struct RankList {
    int day;
    int kind;
    bool operator==(const RankList&) const = default;
};
inline constexpr int kFirstRankPage = 1;
inline constexpr int kLastRankPage = 10;

// The day and kind of a page from 1 to 10; nothing for any other number.
std::optional<RankList> rankListOfPage(int page);
// The page of a day and kind; nothing for the nuke list or an unknown pair.
std::optional<int> pageOfRankList(RankList list);

// A duration in milliseconds as the online-time list shows it: "1时2分3秒",
// "2分0秒", "5秒". Hours are not folded into days; a negative or missing
// value shows "0秒".
std::string convertTime(std::optional<long long> milliseconds);
