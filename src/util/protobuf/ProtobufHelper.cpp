#include "src/util/protobuf/ProtobufHelper.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NoDestructor.h"
#include "host/Host.h"
#include "src/util/protobuf/ProtoSchemaParser.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace ProtobufHelper {
namespace {

std::optional<std::string> resolve(std::string_view path)
{
    auto fullPath = engine::Director::get().fileUtils().fullPathForFilename(path);
    if (!fullPath) engine::logLine("protobuf: file not found: " + std::string(path));
    return fullPath;
}

// Paths whose files are in the codec: each screen that opens names its files,
// and reading them again would find nothing new.
std::set<std::string, std::less<>>& registeredPaths()
{
    static engine::NoDestructor<std::set<std::string, std::less<>>> paths;
    return *paths;
}

// Gives whether the whole file is now in the codec.
bool registerDescriptorFile(std::string_view path)
{
    if (path.empty()) return false;
    auto fullPath = resolve(path);
    if (!fullPath) return false;
    auto bytes = host::current().bsReadFile(*fullPath);
    if (!bytes) {
        engine::logLine("protobuf: cannot read " + std::string(path));
        return false;
    }
    if (!funcGetProtobuf().registerDescriptorSet(*bytes)) {
        engine::logLine("protobuf: descriptor file not fully registered: " + std::string(path));
        return false;
    }
    return true;
}

}  // namespace

ProtobufCodec& funcGetProtobuf()
{
    // Never destroyed: tables decoded by it may be released during exit.
    static engine::NoDestructor<ProtobufCodec> codec;
    return *codec;
}

void funcRegisterPBFile(std::string_view path) { registerDescriptorFile(path); }

void registerPBFileOnce(std::string_view path)
{
    if (registeredPaths().contains(path)) return;
    if (registerDescriptorFile(path)) registeredPaths().emplace(path);
}

const ProtoSchemaParser& funcGetParser()
{
    static const ProtoSchemaParser parser;
    return parser;
}

void funcRegisterProtoFile(std::string_view path)
{
    if (path.empty()) return;
    auto fullPath = resolve(path);
    if (!fullPath) return;
    auto text = engine::FileUtils::readFile(*fullPath);
    if (!text) {
        engine::logLine("protobuf: cannot read " + std::string(path));
        return;
    }
    // Named as protoc names a file given with its own folder on the import path.
    auto file = funcGetParser().parse(*text, std::filesystem::path(*fullPath).filename().string());
    if (!file || !funcGetProtobuf().registerFile(*file)) {
        engine::logLine("protobuf: schema file not registered: " + std::string(path));
    }
}

}  // namespace ProtobufHelper
