#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <optional>
#include <string>

// One of the player's records of the ticket treasure draw.
struct DuobaoRecord {
    std::int64_t act_id = 0;
    std::string act_name;
    std::optional<std::int64_t> lottery_num;  // none while the issue is not drawn
    std::string nickname;                     // the winner's
    std::int64_t count = 0;                   // the player's entries
    std::optional<std::int64_t> userid;       // the winner's
    std::int64_t status1 = 0;                 // 1 once the winner filled in the prize form

    static DuobaoRecord fromReply(const FieldTable& row);

    bool isWonBy(std::int64_t player) const { return userid == player; }
    // Won by `player`, whose prize form is still to be filled in.
    bool awaitsPrizeForm(std::int64_t player) const { return isWonBy(player) && status1 == 0; }
};
