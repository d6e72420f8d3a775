#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace google::protobuf {
class Message;
}

// Sets the fields of `message` from a table of field values by name:
// repeated fields from lists, nested messages from tables, integers from
// numbers or whole-number texts, enums from numbers or value names. Members
// that are null are left out. Gives an empty text on success, otherwise what
// was wrong (field names only, never values: requests carry passwords).
std::string fillMessageFromTable(google::protobuf::Message& message, const nlohmann::json& table);
