/*
 * Copies a record row by its keys. The winner's id stays empty when the row has none, and an empty
 * id equals no player's, so such a record is won by nobody.
 */
#include "src/PromotionsLayer/duobao/DuobaoRecord.h"

DuobaoRecord DuobaoRecord::fromReply(const FieldTable& row)
{
    DuobaoRecord record;
    record.act_id = row["act_id"].asInt();
    record.act_name = row["act_name"].asString();
    record.lottery_num = row["lottery_num"].optInt();
    record.nickname = row["nickname"].asString();
    record.count = row["count"].asInt();
    record.userid = row["lottery_userid"].optInt();
    record.status1 = row["status1"].asInt();
    return record;
}
