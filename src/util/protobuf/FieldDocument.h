#pragma once

#include "src/util/protobuf/FieldNode.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

// The storage behind FieldTable views: a flat node vector (the root first)
// and whatever the texts and keys point into.
struct FieldDocument {
    std::vector<FieldNode> nodes;
    // Protobuf documents: the copied body and the descriptor pool that owns
    // the field names.
    std::string body;
    std::shared_ptr<const void> keyOwner;
    // JSON documents: the parsed value itself.
    nlohmann::json json;
    // Protobuf tables list every declared member, null where the bytes left
    // a field with presence out; JSON tables list only what the text holds.
    bool listsAbsentMembers = false;
};
