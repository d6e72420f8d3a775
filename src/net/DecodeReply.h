#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <optional>
#include <string>
#include <string_view>

// Decodes a reply body by full message name. A body that does not decode is
// logged with the command number and the message name (never the bytes) and
// gives std::nullopt: no screen acts on a half-filled message.
std::optional<FieldTable> decodeReply(int command, std::string_view fullName, const std::string& body);
