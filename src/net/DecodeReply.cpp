/*
 * Decodes through the shared protobuf helper and passes a failure on as an empty optional after
 * logging it, so callers must test the result before reading fields.
 */
#include "src/net/DecodeReply.h"

#include "engine/Log.h"
#include "src/util/protobuf/ProtobufHelper.h"

std::optional<FieldTable> decodeReply(int command, std::string_view fullName, const std::string& body)
{
    auto decoded = ProtobufHelper::funcGetProtobuf().decode(fullName, body);
    if (!decoded) {
        engine::logLine("reply " + std::to_string(command) + " ignored: body does not decode as " +
                        std::string(fullName));
    }
    return decoded;
}
