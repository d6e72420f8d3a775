/*
 * Keeps a pool of descriptors registered at run time and finds message types in it by full name,
 * to encode a JSON table through a dynamic message or to decode bytes with the decoder. A file
 * must be registered after the files it imports and before its messages are used. Decoded tables
 * share ownership of the pool, so they may outlive the codec.
 */
#include "src/util/protobuf/ProtobufCodec.h"

#include "engine/Log.h"
#include "src/util/protobuf/ProtobufEncoder.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <cstdint>

namespace {

namespace pb = google::protobuf;

class LoggingErrorCollector : public pb::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& filename, const std::string& elementName, const pb::Message*,
                  ErrorLocation, const std::string& message) override
    {
        engine::logLine("protobuf: " + filename + ": " + elementName + ": " + message);
    }
};

}  // namespace

// The factory is given a bare pointer to the pool. pool_ is declared first, so it is built before
// the factory and released after it.
ProtobufCodec::ProtobufCodec()
    : pool_(std::make_shared<pb::DescriptorPool>()), factory_(std::make_unique<pb::DynamicMessageFactory>(pool_.get()))
{
}

// Defined here because the header only declares the factory's type, and deleting it needs the full
// definition.
ProtobufCodec::~ProtobufCodec() = default;

bool ProtobufCodec::registerDescriptorSet(std::string_view bytes)
{
    pb::FileDescriptorSet set;
    if (bytes.size() > INT32_MAX || !set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        engine::logLine("protobuf: not a descriptor set (" + std::to_string(bytes.size()) + " bytes)");
        return false;
    }
    bool allBuilt = true;
    // registerFile stands on the left of && so that the remaining files are still tried after one
    // has failed.
    for (const auto& file : set.file()) allBuilt = registerFile(file) && allBuilt;
    return allBuilt;
}

bool ProtobufCodec::registerFile(const pb::FileDescriptorProto& file)
{
    // The name alone decides: a file with the same name but other contents is not registered and
    // still returns true.
    if (pool_->FindFileByName(file.name())) return true;
    LoggingErrorCollector errors;
    return pool_->BuildFileCollectingErrors(file, &errors) != nullptr;
}

bool ProtobufCodec::messageExists(std::string_view fullName) const
{
    return pool_->FindMessageTypeByName(std::string(fullName)) != nullptr;
}

std::optional<std::string> ProtobufCodec::encode(std::string_view fullName, const nlohmann::json& table)
{
    const pb::Descriptor* type = pool_->FindMessageTypeByName(std::string(fullName));
    if (!type) {
        engine::logLine("protobuf: cannot encode unknown message " + std::string(fullName));
        return std::nullopt;
    }
    // New() hands over ownership of the message; the prototype itself stays with the factory.
    std::unique_ptr<pb::Message> message(factory_->GetPrototype(type)->New());
    if (std::string error = fillMessageFromTable(*message, table); !error.empty()) {
        engine::logLine("protobuf: cannot encode " + std::string(fullName) + ": " + error);
        return std::nullopt;
    }
    std::string bytes;
    // Partial: a missing required field is left out like any other.
    if (!message->SerializePartialToString(&bytes)) {
        engine::logLine("protobuf: cannot encode " + std::string(fullName));
        return std::nullopt;
    }
    return bytes;
}

std::optional<FieldTable> ProtobufCodec::decode(std::string_view fullName, std::string_view bytes)
{
    const pb::Descriptor* type = pool_->FindMessageTypeByName(std::string(fullName));
    if (!type) {
        engine::logLine("protobuf: cannot decode unknown message " + std::string(fullName));
        return std::nullopt;
    }
    // The pool goes along as the owner of the field names that the table's keys point to.
    return decoder_.decode(*type, bytes, pool_);
}
