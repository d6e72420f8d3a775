/*
 * Binds a command number to an optional message name and sends through sendRequest(), which does
 * its own logging when encoding fails.
 */
#include "src/net/alternative/ClientCommand.h"

#include "engine/Log.h"
#include "src/net/SendRequest.h"

ClientCommand ClientCommand::create(int cmdID, std::optional<std::string> pbMessageName)
{
    ClientCommand command;
    command.cmdID = cmdID;
    command.pbMessageName = std::move(pbMessageName);
    return command;
}

void ClientCommand::sendProtobufTable(const nlohmann::json& fields) const
{
    if (!pbMessageName) {
        engine::logLine("command " + std::to_string(cmdID) + " not sent: it names no message");
        return;
    }
    // The number is logged after a successful hand-over, so this line in the log means the request
    // was encoded.
    if (sendRequest(cmdID, *pbMessageName, fields)) engine::logLine("cmdid======" + std::to_string(cmdID));
}
