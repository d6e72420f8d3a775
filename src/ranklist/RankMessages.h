#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// What both leaderboard screens say to the server: the commands, the
// messages and the request of all three commands.
namespace ranklist {

struct RankCMD {
    static constexpr int USERINFO_RANK_SHOW = 814;        // one list
    static constexpr int USERINFO_RANK_THUMB_UP = 815;    // a like, on a today list
    static constexpr int USERINFO_RANK_RECV_AWARD = 816;  // a reward claim, on a yesterday list
};

inline constexpr std::string_view kRankDescriptorFolder = "src/ranklist/ranklistpb/";
inline constexpr std::string_view kRankRequestMessage = "LoginServerRankReq.LoginServerRankReq";
inline constexpr std::string_view kRankListMessage = "LoginServerRankResp.LoginServerRankResp";
inline constexpr std::string_view kRankThumbupMessage = "LoginServerRankResp.LoginServerRankThumbupResp";
inline constexpr std::string_view kRankRecvMessage = "LoginServerRankResp.LoginServerRankRecvResp";

// The request of 814, 815 and 816.
struct RankRequest {
    int rankDay;
    int rankType;
    int cmd;
    std::optional<long long> userID;  // a like only
};

// The fields of the request, as kRankRequestMessage.
nlohmann::json rankRequestFields(const RankRequest& request);

}  // namespace ranklist
