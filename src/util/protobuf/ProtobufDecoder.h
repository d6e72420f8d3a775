#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class Descriptor;
}

// Decodes protobuf wire bytes straight into a FieldTable document, guided by
// the message's descriptor, without building message objects: replies are
// read once, by name, so a flat document is all they need. A declared field
// with presence (proto2 optional or required, proto3 `optional`, a message,
// a oneof member) that the bytes leave out is absent: its member is there,
// of kind Null. Other fields absent from the bytes read as their defaults;
// repeated fields are lists in wire order; unknown fields are skipped.
// Groups are not supported.
class ProtobufDecoder {
public:
    ProtobufDecoder();
    ~ProtobufDecoder();
    ProtobufDecoder(const ProtobufDecoder&) = delete;
    ProtobufDecoder& operator=(const ProtobufDecoder&) = delete;

    // std::nullopt when `bytes` is not a well-formed `type`. The document
    // keeps `descriptorOwner` alive, since its keys are the descriptors'
    // field names.
    std::optional<FieldTable> decode(const google::protobuf::Descriptor& type, std::string_view bytes,
                                     std::shared_ptr<const void> descriptorOwner);

private:
    struct State;
    std::unique_ptr<State> state_;
};
