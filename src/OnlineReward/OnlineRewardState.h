#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FieldTable;

// The online-time reward's schedule and countdown: one copy for the whole
// app, shared by the lobby icon and the window. Steps count from 1 in the
// order of the schedule; entry i - 1 of each list belongs to step i. Only
// steps 1 to 7 take part anywhere; reads outside the lists give nothing.
struct OnlineRewardState {
    static constexpr int kSteps = 7;
    // "No step": every step of 1 to 7 is taken, or there is none.
    static constexpr int kNoStep = 8;

    std::vector<std::int64_t> g_iTime_Send_To_Server;  // each step's time in seconds
    std::vector<std::int64_t> g_iPoints_Buttor;        // each step's amount
    std::vector<std::string> g_pReward_Type;           // "SCORE" gold, "COUPON" lottery tickets
    std::vector<bool> g_bWeather_get;                  // each step's taken flag
    std::int64_t g_iShow_Time = 0;                     // seconds until the next step falls due
    int p_iGotten_num = 0;                             // the step the open window offers; kNoStep; 0
    int send_time_tag = 0;                             // the step the next claim names; kNoStep; -1

    // Replaces the schedule with the one of a decoded 8522 reply.
    void applySchedule(const FieldTable& reply);
    // What the icon's leaving resets (send_time_tag keeps its value).
    void clearOnIconExit();

    // The first of steps 1 to 7 whose flag says untaken; -1 when there is
    // none (a step without a flag is not untaken).
    int funGetNextStep() const;
    // A step of 1 to 7 that all four lists hold.
    bool hasStep(int step) const;
    std::optional<std::int64_t> stepTime(int step) const;
    std::optional<std::int64_t> stepPoints(int step) const;
    // "" for a step the lists do not hold.
    std::string stepType(int step) const;
    // Marks a step taken; a step outside the lists is left alone.
    void markTaken(int step);
};

// The one shared copy.
OnlineRewardState& onlineRewardState();
