/*
 * Lists, for each command, the request fields to mask. The table is built on the first call and
 * kept until the program ends, so the returned span stays valid.
 */
#include "src/usercenter/UserCenterSecrets.h"

#include "src/usercenter/UserCenterLayer.h"

std::span<const SecretRequest> userCenterSecretRequests()
{
    using CMD = UserCenterLayer::CMD;
    static const std::vector<SecretRequest> requests = {
        {CMD::LOGINSERVER_FETCH_VERYCODE, UserCenterLayer::kFetchVerifyCodeReq, {"info"}},
        {CMD::LOGINSERVER_BIND_ACCOUNT, UserCenterLayer::kAccountsBindReq, {"verifycode", "info"}},
        {CMD::LOGIN_SERVER_ACCOUNT_BIND, UserCenterLayer::kAccountBindReq, {"szPassword"}},
    };
    return requests;
}
