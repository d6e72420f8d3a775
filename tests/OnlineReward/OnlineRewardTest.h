/*
 * Gives the online-reward tests a clean start and short ways to feed the screens. The reward state
 * and OnlineReward_layer::send_time are shared statics that outlive a window, so both are reset
 * before and after a test. A test puts a schedule in, straight into the state or as a message,
 * lets the screen act on it, then reads back the claims the host recorded.
 */
#pragma once

#include "src/OnlineReward/OnlineRewardState.h"
#include "src/OnlineReward/OnlineReward_layer.h"
#include "tests/support/ScreenTest.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The online-reward screens over a fresh shared state.
class OnlineRewardTest : public ScreenTest {
protected:
    static constexpr int kSchedule = 8522;
    static constexpr int kClaim = 8523;

    void SetUp() override
    {
        ScreenTest::SetUp();
        resetShared();
    }
    void TearDown() override
    {
        // The reset comes after the base's tear-down, so whatever that writes to the shared state
        // is cleared as well.
        ScreenTest::TearDown();
        resetShared();
    }

    static void resetShared()
    {
        onlineRewardState() = OnlineRewardState{};
        OnlineReward_layer::send_time = 0;
    }

    // Steps at 60, 120, ... seconds paying 100, 200, ... gold, taken as
    // `taken` says; `types` overrides the kind of the first steps.
    static nlohmann::json schedule(const std::vector<bool>& taken, int surplus,
                                   const std::vector<std::string>& types = {})
    {
        nlohmann::json steps = nlohmann::json::array();
        for (std::size_t i = 0; i < taken.size(); ++i) {
            // For taken = {true, false} the second step has time 120, score 200 and isUse false. A
            // step past the end of `types` pays as "SCORE".
            steps.push_back({{"time", 60 * (i + 1)},
                             {"score", 100 * (i + 1)},
                             {"scoretype", i < types.size() ? types[i] : "SCORE"},
                             {"isUse", static_cast<bool>(taken[i])}});
        }
        return {{"onlieRewars", steps}, {"surplusTime", surplus}};
    }

    bool pushSchedule(const nlohmann::json& fields)
    {
        return deliver(kSchedule, "GameServerOnlieRewardResp.GameServerOnlieRewardResp", fields);
    }
    bool claimReply(int nextTime, std::int64_t fishScore)
    {
        return deliver(kClaim, "GameServerReceiveOnLineRewrdResp.GameServerReceiveOnLineRewrdResp",
                       {{"nextTime", nextTime}, {"fishScore", fishScore}, {"coupon", 0}});
    }

    // Sets the shared schedule directly, as a pushed one would.
    static void setSchedule(const nlohmann::json& fields)
    {
        onlineRewardState().applySchedule(FieldTable::fromJson(fields));
    }

    // The times sent with the claims on the game link, in order.
    std::vector<std::int64_t> claimedTimes() const
    {
        std::vector<std::int64_t> times;
        for (const auto& sent : host->gameCommands()) {
            if (sent.command != kClaim) continue;
            auto request = ProtobufHelper::funcGetProtobuf().decode(
                "GameServerReceiveOnLineRewrdReq.GameServerReceiveOnLineRewrdReq", sent.body);
            // A claim that does not decode is kept as -1, so it still counts in the list but
            // matches no time from schedule().
            times.push_back(request ? (*request)["time"].asInt() : -1);
        }
        return times;
    }
};
