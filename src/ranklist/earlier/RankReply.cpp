/*
 * Copies a decoded list reply into a plain struct that can be changed afterwards, keeping the rows
 * in the order they came.
 */
#include "src/ranklist/earlier/RankReply.h"

#include "src/util/protobuf/FieldTable.h"

namespace ranklist::earlier {

RankReply RankReply::from(const FieldTable& reply)
{
    RankReply data;
    for (const auto& row : reply["ranks"]) {
        data.ranks.push_back({row["userid"].asInt(), row["nickName"].asString(), row["vip"].asInt(),
                              row["count"].asInt(), row["thumbUp"].asInt()});
    }
    // The fallback is -1 because 0 means first place; a reply without the field must read as off
    // the list.
    data.myRank = reply["myRank"].asInt(-1);
    data.myName = reply["myName"].asString();
    data.myCount = reply["myCount"].asInt();
    data.thumbUpCount = reply["thumbUpCount"].asInt();
    data.recv = reply["recv"].asInt();
    data.recvCount = reply["recvCount"].asInt();
    return data;
}

}  // namespace ranklist::earlier
