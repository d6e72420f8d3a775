/*
 * Turns a rank request into named fields and sends them; userID is left out altogether when unset.
 */
#include "src/ranklist/RankMessages.h"

#include "src/net/SendRequest.h"

namespace ranklist {

bool sendRankRequest(const RankRequest& request)
{
    nlohmann::json fields{{"rankDay", request.rankDay}, {"rankType", request.rankType}};
    if (request.userID) fields["userID"] = *request.userID;
    return sendRequest(request.cmd, kRankRequestMessage, fields);
}

}  // namespace ranklist
