/*
 * Converts between JSON and protobuf bytes by full message name, loading descriptors on demand. An
 * unknown message makes encode throw, through require, while decode returns std::nullopt. Both
 * fall back on registerFromResources, which searches the resource folder, and share the codec that
 * ProtobufHelper gives.
 */
#include "sim/MessageCatalog.h"

#include "engine/FileUtils.h"
#include "sim/ScenarioError.h"
#include "src/util/protobuf/ProtobufHelper.h"

#include <system_error>

void MessageCatalog::require(const std::string& fullName)
{
    auto& codec = ProtobufHelper::funcGetProtobuf();
    // Asked again after registering, because the file found may not declare this message.
    if (codec.messageExists(fullName) || (registerFromResources(fullName) && codec.messageExists(fullName))) return;
    auto file = fullName.substr(0, fullName.find('.'));
    throw ScenarioError("unknown message \"" + fullName + "\" (no " + file + ".pb in the resources declares it)");
}

std::string MessageCatalog::encode(const std::string& fullName, const nlohmann::json& table)
{
    require(fullName);
    auto bytes = ProtobufHelper::funcGetProtobuf().encode(fullName, table);
    if (!bytes) throw ScenarioError("the JSON does not fit message \"" + fullName + "\" (see the log line above)");
    return *bytes;
}

std::optional<nlohmann::json> MessageCatalog::decode(const std::string& fullName, std::string_view bytes)
{
    auto& codec = ProtobufHelper::funcGetProtobuf();
    if (!codec.messageExists(fullName) && !registerFromResources(fullName)) return std::nullopt;
    auto table = codec.decode(fullName, bytes);
    if (!table) return std::nullopt;
    return table->toJson();
}

std::string MessageCatalog::show(const nlohmann::json& table)
{
    // Stays on one line; invalid UTF-8 is replaced, where the default handler would throw.
    return table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool MessageCatalog::registerFromResources(const std::string& fullName)
{
    auto dot = fullName.find('.');
    if (dot == 0 || dot == std::string::npos) return false;
    // The text before the first dot names the file: "a.b.C" looks for "a.pb".
    const auto wanted = fullName.substr(0, dot) + ".pb";
    std::error_code error;
    // The error_code overloads end the loop on a missing folder instead of throwing.
    for (std::filesystem::recursive_directory_iterator it(resourceDir_, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename() != wanted || !it->is_regular_file(error)) continue;
        auto bytes = engine::FileUtils::readFile(it->path().string());
        // The first match decides, even if reading or registering it fails.
        return bytes && ProtobufHelper::funcGetProtobuf().registerDescriptorSet(*bytes);
    }
    return false;
}
