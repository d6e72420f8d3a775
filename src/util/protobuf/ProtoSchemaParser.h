#pragma once

#include <google/protobuf/descriptor.pb.h>

#include <optional>
#include <string>
#include <string_view>

// Reads protobuf schema text (a .proto file) into a file descriptor that a
// codec can register. Imports are not followed: they must be registered first.
class ProtoSchemaParser {
public:
    // The file named `fileName`; std::nullopt (logged) when the text does not parse.
    std::optional<google::protobuf::FileDescriptorProto> parse(std::string_view text,
                                                               const std::string& fileName) const;
};
