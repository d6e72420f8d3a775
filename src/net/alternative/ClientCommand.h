#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// A command number paired with the full name of its request message.
class ClientCommand {
public:
    static ClientCommand create(int cmdID, std::optional<std::string> pbMessageName);

    // Encodes `fields` as the object's message and sends the bytes with its
    // number on the login-server link, then logs "cmdid======" and the
    // number. Without a message name, or when the fields do not encode,
    // nothing is sent (logged).
    void sendProtobufTable(const nlohmann::json& fields) const;

    int cmdID = 0;
    std::optional<std::string> pbMessageName;
};
