/*
 * Turns one reply row into a record. The drawn number and the winner's id stay empty when
 * unreadable, so a missing value is not taken for 0; the other numbers fall back to 0.
 */
#include "src/PromotionsLayer/duobao/DuobaoRecord.h"

DuobaoRecord DuobaoRecord::fromReply(const FieldTable& row)
{
    DuobaoRecord record;
    record.act_id = row.read<std::int64_t>("act_id").value_or(0);
    record.act_name = row["act_name"].asString();
    record.lottery_num = row.read<std::int64_t>("lottery_num");
    record.nickname = row["nickname"].asString();
    record.count = row.read<std::int64_t>("count").value_or(0);
    // Left empty, it equals no player, so isWonBy() is false even for player 0.
    record.userid = row.read<std::int64_t>("lottery_userid");
    record.status1 = row.read<std::int64_t>("status1").value_or(0);
    return record;
}
