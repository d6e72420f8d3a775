#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FieldTable;

namespace ranklist::earlier {

// One listed player of a list, as the page shows it and changes it on a like.
struct RankEntry {
    std::int64_t userid = 0;
    std::string nickName;
    std::int64_t vip = 0;
    std::int64_t count = 0;
    // Today: FINISH_STUS of the player's like; yesterday: likes received.
    std::int64_t thumbUp = 0;
};

// A list reply (814) as an earlier page keeps it: the page counts likes down
// and re-sorts the star list, which a decoded reply cannot do.
struct RankReply {
    std::vector<RankEntry> ranks;
    std::int64_t myRank = -1;  // from 0; -1 off the list
    std::string myName;
    std::int64_t myCount = 0;
    // Today: likes left; yesterday: likes received.
    std::int64_t thumbUpCount = 0;
    std::int64_t recv = 0;  // FINISH_STUS of yesterday's reward
    std::int64_t recvCount = 0;

    static RankReply from(const FieldTable& reply);
};

}  // namespace ranklist::earlier
