/*
 * Keeps the reward schedule in four parallel lists, filled together from one reply and read by
 * step number. Lookups check the step before it becomes an index, so kNoStep or a short schedule
 * gives nothing instead of a read past the end.
 */
#include "src/OnlineReward/OnlineRewardState.h"

#include "src/util/protobuf/FieldTable.h"

#include <algorithm>

namespace {

// The entry of step `step` (from 1) of `list`; nullptr outside it.
template <class List>
auto entry(const List& list, int step) -> decltype(&list[0])
{
    // The lower bound is tested before the cast, since a negative step would become a huge size_t.
    // Step 8 is refused even when the list has eight entries.
    if (step < 1 || step > OnlineRewardState::kSteps || static_cast<std::size_t>(step) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(step - 1)];
}

}  // namespace

OnlineRewardState& onlineRewardState()
{
    static OnlineRewardState state;
    return state;
}

void OnlineRewardState::applySchedule(const FieldTable& reply)
{
    // -1 tells a window that is open now that its step number belongs to the old schedule; its
    // next claim reply then finds the step by time.
    send_time_tag = -1;
    g_iTime_Send_To_Server.clear();
    g_iPoints_Buttor.clear();
    g_pReward_Type.clear();
    g_bWeather_get.clear();
    for (const auto& step : reply["onlieRewars"]) {
        // A missing field still adds a default, so the four lists stay equally long and one index
        // means the same step in each.
        g_iTime_Send_To_Server.push_back(step.read<std::int64_t>("time").value_or(0));
        g_iPoints_Buttor.push_back(step.read<std::int64_t>("score").value_or(0));
        g_pReward_Type.push_back(step.read<std::string>("scoretype").value_or(""));
        g_bWeather_get.push_back(step.read<bool>("isUse").value_or(false));
    }
    g_iShow_Time = reply.read<std::int64_t>("surplusTime").value_or(0);
}

void OnlineRewardState::clearOnIconExit()
{
    p_iGotten_num = 0;
    g_iTime_Send_To_Server.clear();
    g_iPoints_Buttor.clear();
    g_pReward_Type.clear();
    g_bWeather_get.clear();
    g_iShow_Time = 0;
}

int OnlineRewardState::funGetNextStep() const
{
    // Flags true, true, false give step 3; three true flags give -1, not step 4.
    const int last = std::min<int>(kSteps, static_cast<int>(g_bWeather_get.size()));
    for (int step = 1; step <= last; ++step) {
        if (!g_bWeather_get[static_cast<std::size_t>(step - 1)]) return step;
    }
    return -1;
}

bool OnlineRewardState::hasStep(int step) const
{
    // The flags are checked by size because a const vector<bool> returns plain values, whose
    // address entry() could not take.
    return entry(g_iTime_Send_To_Server, step) && entry(g_iPoints_Buttor, step) && entry(g_pReward_Type, step) &&
           step <= static_cast<int>(g_bWeather_get.size());
}

std::optional<std::int64_t> OnlineRewardState::stepTime(int step) const
{
    if (const auto* time = entry(g_iTime_Send_To_Server, step)) return *time;
    return std::nullopt;
}

std::optional<std::int64_t> OnlineRewardState::stepPoints(int step) const
{
    if (const auto* points = entry(g_iPoints_Buttor, step)) return *points;
    return std::nullopt;
}

std::string OnlineRewardState::stepType(int step) const
{
    if (const auto* type = entry(g_pReward_Type, step)) return *type;
    return "";
}

void OnlineRewardState::markTaken(int step)
{
    if (step >= 1 && step <= kSteps && static_cast<std::size_t>(step) <= g_bWeather_get.size()) {
        g_bWeather_get[static_cast<std::size_t>(step - 1)] = true;
    }
}
