#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The double-festival event's ranking (command 847), as both of its pages
// read it: the main page asks for the first three places, the ranking page
// for pages of ten rows. Every reply lists the rows of the page asked for,
// then the player's own entry last.
namespace ShuangjieRank {

inline constexpr int kCommand = 847;
inline constexpr int kActionId = 2;
inline constexpr std::string_view kDescriptorFolder = "src/PromotionsLayer/sportpb/";
inline constexpr std::string_view kRequest = "LoginServerActionHd.GetActionRankReq";
inline constexpr std::string_view kReply = "LoginServerActionHd.GetActionRankResp";
// Places past this one are not listed: the own place shows "未上榜".
inline constexpr std::int64_t kLastListedRank = 100;
// The place of an entry that gives none: off the list.
inline constexpr std::int64_t kNotRanked = INT64_MAX;

struct Entry {
    std::int64_t userid = 0;
    std::int64_t count = 0;  // boxes opened
    std::string nickName;
    std::int64_t rank = 0;
};

// The request for page `page` (from 1) of `rows` rows.
nlohmann::json request(int rows, int page);

// The entries of a reply that both its count and its list vouch for: the
// first min(count, list length), none for a count below 1. The player's own
// entry is the last of them.
std::vector<Entry> entries(const FieldTable& reply);

// The own place's rank text: `prefix` and the rank while it is listed,
// "未上榜" past the last listed place.
std::string placeText(std::int64_t rank, std::string_view prefix = "");

}  // namespace ShuangjieRank
