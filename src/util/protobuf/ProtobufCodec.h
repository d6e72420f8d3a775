#pragma once

#include "src/util/protobuf/FieldTable.h"
#include "src/util/protobuf/ProtobufDecoder.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class DescriptorPool;
class DynamicMessageFactory;
class FileDescriptorProto;
}  // namespace google::protobuf

// Encodes and decodes protobuf messages by full name ("File.Message") with
// descriptors registered at run time. Never logs message bytes or values.
class ProtobufCodec {
public:
    ProtobufCodec();
    ~ProtobufCodec();
    ProtobufCodec(const ProtobufCodec&) = delete;
    ProtobufCodec& operator=(const ProtobufCodec&) = delete;

    // A serialized FileDescriptorSet. Files already known are skipped, so a
    // set may be registered again. False (logged) when the bytes are not a
    // descriptor set or one of its files does not build.
    bool registerDescriptorSet(std::string_view bytes);
    // One file; already known files are skipped. False (logged) when it does
    // not build, e.g. because an import is not registered.
    bool registerFile(const google::protobuf::FileDescriptorProto& file);

    bool messageExists(std::string_view fullName) const;

    // The message's bytes; fields missing from the table are left out.
    // std::nullopt (logged) for an unknown message, an unknown field or a
    // value of the wrong type.
    std::optional<std::string> encode(std::string_view fullName, const nlohmann::json& table);
    // std::nullopt for an unknown message or bytes that do not decode; the
    // caller logs which reply it was.
    std::optional<FieldTable> decode(std::string_view fullName, std::string_view bytes);

private:
    // Shared with decoded tables: their keys are the pool's field names.
    std::shared_ptr<google::protobuf::DescriptorPool> pool_;
    std::unique_ptr<google::protobuf::DynamicMessageFactory> factory_;
    ProtobufDecoder decoder_;
};
