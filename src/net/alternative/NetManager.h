#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Opens, closes and reopens the server connection through the host, and
// sends encoded requests, optionally with a wait prompt until the reply.
class NetManager {
public:
    // What sendProtobufData sends: the fields `data` of the message
    // `pbMessageName` under `cmdID`, and the command of the reply awaited.
    struct Request {
        int cmdID = 0;
        std::string pbMessageName;
        nlohmann::json data = nlohmann::json::object();
        std::optional<int> rspID;
    };

    // The program's one manager, made at the first call.
    static NetManager& getInstanceFunc();

    void connectServer(const std::string& address, int port);
    void closeConnect();
    // Connects again to the address and port last asked for, and counts the
    // attempt; before any connectServer it is logged and does nothing.
    void retryConnectServer();
    int getRetryCount() const { return retryConnectCount; }

    // Sends the request; when it went out and awaits a reply, shows a wait
    // prompt for `rspID` on the running scene.
    void sendProtobufData(const Request& request);

    std::optional<std::string> lastServerIP;
    std::optional<int> lastServerPort;
    int retryConnectCount = 0;
    // The most reconnections a caller should try; nothing here enforces it.
    static constexpr int maxRetryCount = 3;
};
