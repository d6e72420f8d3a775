/*
 * Copies a details reply into a plain struct by the reply's keys; the key `num` fills
 * `welfare_num`, while the other fields carry the name of their key.
 */
#include "src/PromotionsLayer/duobao/DuobaoDetails.h"

DuobaoDetails DuobaoDetails::fromReply(const FieldTable& result)
{
    DuobaoDetails details;
    details.act_id = result["act_id"].asInt();
    details.welfare_num = result["num"].asString();
    details.score_sum = result["score_sum"].asString();
    details.lottery_num = result["lottery_num"].asInt();
    details.nickname = result["nickname"].asString();
    details.count = result["count"].asString();
    details.next_no = result["next_no"].asString();
    return details;
}
