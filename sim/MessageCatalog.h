#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The scenario's access to protobuf messages by full name ("File.Message"),
// through the system's own codec. A message whose descriptor file the system
// has not registered yet (no screen asked for it) is looked up as File.pb in
// the resource tree and registered, so a scenario may script replies before
// the screen that reads them opens.
class MessageCatalog {
public:
    explicit MessageCatalog(std::filesystem::path resourceDir) : resourceDir_(std::move(resourceDir)) {}

    // Throws ScenarioError for an unknown message or a table that does not fit it.
    void require(const std::string& fullName);
    std::string encode(const std::string& fullName, const nlohmann::json& table);
    // std::nullopt when the bytes do not decode as the message.
    std::optional<nlohmann::json> decode(const std::string& fullName, std::string_view bytes);

    // One line of JSON, whatever bytes a text field holds.
    static std::string show(const nlohmann::json& table);

private:
    bool registerFromResources(const std::string& fullName);

    std::filesystem::path resourceDir_;
};
