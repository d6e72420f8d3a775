/*
 * Maps page numbers to a day and kind and back, and formats durations. Both mappings go through
 * the order of one array, so a change to that order moves both directions together.
 */
#include "src/ranklist/RankKinds.h"

#include <array>

namespace {

// In the kind menu's order.
constexpr std::array kPagedKinds{RankType::TU_HAO_BANG, RankType::JIANG_QUAN_DA_REN, RankType::BU_YU_DA_REN,
                                 RankType::ZAI_XIAN_SHI_CHANG, RankType::MING_RI_ZHI_XING};

}  // namespace

std::optional<RankList> rankListOfPage(int page)
{
    if (page < kFirstRankPage || page > kLastRankPage) return std::nullopt;
    const int day = page % 2 == 1 ? DayType::TODAY : DayType::YESTERDAY;
    // Page 7 gives index (7 - 1) / 2 = 3, online time, and is odd, so today; page 8 gives the same
    // index for yesterday.
    return RankList{day, kPagedKinds[static_cast<std::size_t>((page - 1) / 2)]};
}

std::optional<int> pageOfRankList(RankList list)
{
    if (list.day != DayType::TODAY && list.day != DayType::YESTERDAY) return std::nullopt;
    for (std::size_t place = 0; place < kPagedKinds.size(); ++place) {
        if (kPagedKinds[place] == list.kind) {
            return static_cast<int>(place) * 2 + (list.day == DayType::TODAY ? 1 : 2);
        }
    }
    return std::nullopt;
}

std::string convertTime(std::optional<long long> milliseconds)
{
    // The division drops part seconds: 3,723,999 becomes 3723 seconds, which splits into 1 hour, 2
    // minutes and 3 seconds.
    const long long seconds = milliseconds && *milliseconds > 0 ? *milliseconds / 1000 : 0;
    const long long hours = seconds / 3600;
    const long long minutes = (seconds - hours * 3600) / 60;
    const long long rest = (seconds - hours * 3600) % 60;
    if (hours > 0) return std::to_string(hours) + "时" + std::to_string(minutes) + "分" + std::to_string(rest) + "秒";
    if (minutes > 0) return std::to_string(minutes) + "分" + std::to_string(rest) + "秒";
    return std::to_string(rest) + "秒";
}
