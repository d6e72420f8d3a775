#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <string>

// The draw details of one issue, as the details request gives them.
struct DuobaoDetails {
    std::int64_t act_id = 0;
    std::string welfare_num;  // the public lottery result a drawn issue shows
    std::string score_sum;    // the sum of the five best fishing scores
    std::int64_t lottery_num = 0;
    std::string nickname;     // the winner's
    std::string count;        // the winner's entries
    std::string next_no;      // the public lottery issue a full issue waits for

    static DuobaoDetails fromReply(const FieldTable& result);
};
