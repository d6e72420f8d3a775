#pragma once

#include "src/util/protobuf/ProtobufCodec.h"

#include <string_view>

class ProtoSchemaParser;

// The front of the protobuf codec: screens register the descriptor files of
// their messages by resource path, then encode requests and decode replies
// through the one codec by full message name ("File.Message").
namespace ProtobufHelper {

ProtobufCodec& funcGetProtobuf();

// Registers a compiled descriptor file (.pb, a FileDescriptorSet) found
// through the resource search paths and read through the host. Nothing for
// an empty path; a missing, unreadable or broken file is logged and changes
// nothing. Registering a file again is harmless.
void funcRegisterPBFile(std::string_view path);
// The same, once per path: a path already registered is not read again.
void registerPBFileOnce(std::string_view path);

const ProtoSchemaParser& funcGetParser();

// Registers a schema text file (.proto) found through the resource search
// paths; its imports must already be registered. Nothing for an empty path;
// a missing or broken file is logged and changes nothing.
void funcRegisterProtoFile(std::string_view path);

}  // namespace ProtobufHelper
