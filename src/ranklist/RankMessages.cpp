/*
 * Maps a request to its message fields; cmd is left out.
 */
#include "src/ranklist/RankMessages.h"

namespace ranklist {

nlohmann::json rankRequestFields(const RankRequest& request)
{
    nlohmann::json fields{{"rankDay", request.rankDay}, {"rankType", request.rankType}};
    if (request.userID) fields["userID"] = *request.userID;
    return fields;
}

}  // namespace ranklist
