/*
 * Copies a decoded list reply into plain values the page can change, with a fixed default for each
 * absent field.
 */
#include "src/ranklist/earlier/RankReply.h"

#include "src/util/protobuf/FieldTable.h"

namespace ranklist::earlier {

RankReply RankReply::from(const FieldTable& reply)
{
    RankReply data;
    // Rows keep the reply's order. One with absent fields still takes its place, with 0 or empty
    // text in them.
    for (const auto& row : reply["ranks"]) {
        data.ranks.push_back({row.read<std::int64_t>("userid").value_or(0),
                              row.read<std::string>("nickName").value_or(""), row.read<std::int64_t>("vip").value_or(0),
                              row.read<std::int64_t>("count").value_or(0),
                              row.read<std::int64_t>("thumbUp").value_or(0)});
    }
    // Absent: off the list, as -1 says.
    data.myRank = reply.read<std::int64_t>("myRank").value_or(-1);
    data.myName = reply.read<std::string>("myName").value_or("");
    // Zero can stand for absent here, but not in myRank, where 0 is first place.
    data.myCount = reply.read<std::int64_t>("myCount").value_or(0);
    data.thumbUpCount = reply.read<std::int64_t>("thumbUpCount").value_or(0);
    data.recv = reply.read<std::int64_t>("recv").value_or(0);
    data.recvCount = reply.read<std::int64_t>("recvCount").value_or(0);
    return data;
}

}  // namespace ranklist::earlier
