/*
 * Decides from one entry of the activity list whether it gets a tab, and gives the tab's text.
 * Both functions search the same table, so a code added there gains admission and label together;
 * 104 and 105 stand outside it because each has a condition of its own.
 */
#include "src/PromotionsLayer/ActivityAdmission.h"

#include "src/PromotionsLayer/ActivityCode.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ActivityAdmission {
namespace {

constexpr std::string_view kFestivalGiftName = "10.01";

// The codes that are admitted when open, with their labels.
constexpr std::array<std::pair<int, std::string_view>, 10> kOpenCodes{{
    {ActivityCode::RUSH_PURCHASE, "限时抢购"},
    {ActivityCode::LUCKY_BAG, "天降福袋"},
    {ActivityCode::TICKET_EXCHANGE, ""},
    {ActivityCode::ONE_YUAN, "一元抢购"},
    {ActivityCode::TREASURE_DRAW, "幸运夺宝"},
    {ActivityCode::TREASURE_FUND, "寻宝基金"},
    {ActivityCode::LUCKY_WHEEL, "疯狂大转盘"},
    {ActivityCode::INVESTMENT_PLAN, "投资计划"},
    {ActivityCode::LUCKY_COLLECTION, "幸运大收集"},
    {ActivityCode::SHARE_REWARD, "分享有礼"},
}};

const std::pair<int, std::string_view>* openCode(int code)
{
    const auto found =
        std::find_if(kOpenCodes.begin(), kOpenCodes.end(), [code](const auto& c) { return c.first == code; });
    // Points into a constant of static storage, so the result stays valid; null means the code is
    // not in the table.
    return found == kOpenCodes.end() ? nullptr : &*found;
}

}  // namespace

std::optional<int> admittedCode(const FieldTable& entry, bool doubleFestivalVersionPasses)
{
    const auto number = entry.read<int>("action");
    if (!number) return std::nullopt;
    const int code = *number;
    // A missing `isopen` gives an empty optional, which never equals 1, so the entry counts as
    // closed.
    const bool open = entry.read<int>("isopen") == 1;
    if (code == ActivityCode::FESTIVAL_GIFT) {
        if (entry.read<std::string_view>("activename") == kFestivalGiftName) return code;
        return std::nullopt;
    }
    if (code == ActivityCode::DOUBLE_FESTIVAL) {
        if (open && doubleFestivalVersionPasses) return code;
        return std::nullopt;
    }
    if (open && openCode(code)) return code;
    return std::nullopt;
}

std::string_view tabLabel(int code)
{
    const auto* known = openCode(code);
    return known ? known->second : std::string_view{};
}

}  // namespace ActivityAdmission
