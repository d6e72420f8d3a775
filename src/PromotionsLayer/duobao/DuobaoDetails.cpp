/*
 * Copies one details reply into a DuobaoDetails, reading the two integers with 0 as their fallback
 * and keeping the other fields as text, ready to be shown.
 */
#include "src/PromotionsLayer/duobao/DuobaoDetails.h"

DuobaoDetails DuobaoDetails::fromReply(const FieldTable& result)
{
    DuobaoDetails details;
    details.act_id = result.read<std::int64_t>("act_id").value_or(0);
    details.welfare_num = result["num"].asString();
    details.score_sum = result["score_sum"].asString();
    details.lottery_num = result.read<std::int64_t>("lottery_num").value_or(0);
    details.nickname = result["nickname"].asString();
    details.count = result["count"].asString();
    details.next_no = result["next_no"].asString();
    return details;
}
