/*
 * Encodes requests and passes the bytes to the host on the login or the game link. The typed
 * senders share one encoding step that logs a failure, so a false result means nothing was handed
 * to the host.
 */
#include "src/net/SendRequest.h"

#include "engine/Log.h"
#include "host/Host.h"
#include "src/util/protobuf/ProtobufHelper.h"

#include <optional>
#include <string>

namespace {

std::optional<std::string> encodeOrLog(int command, std::string_view fullName, const nlohmann::json& fields)
{
    auto bytes = ProtobufHelper::funcGetProtobuf().encode(fullName, fields);
    if (!bytes) {
        engine::logLine("request " + std::to_string(command) + " not sent: fields do not encode as " +
                        std::string(fullName));
    }
    return bytes;
}

}  // namespace

bool sendRequest(int command, std::string_view fullName, const nlohmann::json& fields)
{
    const auto bytes = encodeOrLog(command, fullName, fields);
    if (bytes) host::current().host_send_command(command, *bytes);
    // True means the bytes were handed to the host, not that the server received them.
    return bytes.has_value();
}

bool sendGameRequest(int command, std::string_view fullName, const nlohmann::json& fields)
{
    const auto bytes = encodeOrLog(command, fullName, fields);
    if (bytes) host::current().host_game_send_command(command, *bytes);
    return bytes.has_value();
}

bool sendRequest(ServerLink link, int command, std::string_view fullName, const nlohmann::json& fields)
{
    return link == ServerLink::login ? sendRequest(command, fullName, fields) : sendGameRequest(command, fullName, fields);
}

void sendEmptyRequest(ServerLink link, int command)
{
    auto& host = host::current();
    // The empty body goes to the host without the encoder, so there is no message name to give and
    // no encoding failure to report.
    if (link == ServerLink::game) {
        host.host_game_send_command(command, "");
    } else {
        host.host_send_command(command, "");
    }
}
