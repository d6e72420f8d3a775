/*
 * Builds the ranking request and turns its reply into entries and rank text, tolerating missing
 * fields.
 */
#include "src/PromotionsLayer/shuangjie/ShuangjieRank.h"

#include <algorithm>

namespace ShuangjieRank {

nlohmann::json request(int rows, int page)
{
    return {{"actionid", kActionId}, {"count", rows}, {"pagesize", page}};
}

std::vector<Entry> entries(const FieldTable& reply)
{
    const auto list = reply["rankingList"];
    // Raised to 0 before the cast: -1 as an unsigned size would be huge, and the whole list would
    // be taken. A count of 11 with 8 rows gives 8.
    const auto count = std::max<std::int64_t>(reply.read<std::int64_t>("count").value_or(0), 0);
    const auto n = std::min(static_cast<std::size_t>(count), list.size());
    std::vector<Entry> taken;
    taken.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto entry = list[i];
        taken.push_back({entry.read<std::int64_t>("userid").value_or(0), entry.read<std::int64_t>("count").value_or(0),
                         entry.read<std::string>("nickName").value_or(""),
                         entry.read<std::int64_t>("rank").value_or(kNotRanked)});
    }
    return taken;
}

std::string placeText(std::int64_t rank, std::string_view prefix)
{
    // Rank 100 still shows as a number; 101 and kNotRanked do not.
    if (rank > kLastListedRank) return "未上榜";
    return std::string(prefix) + std::to_string(rank);
}

}  // namespace ShuangjieRank
