#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

// The two server links the host sends on.
enum class ServerLink { login, game };

// Encodes `fields` as the message `fullName` and sends it on the
// login-server link. A table that does not encode is logged (command and
// message name) and nothing is sent; gives whether it went out.
bool sendRequest(int command, std::string_view fullName, const nlohmann::json& fields);
// The same on the game-server link.
bool sendGameRequest(int command, std::string_view fullName, const nlohmann::json& fields);
// Either of the above, by link.
bool sendRequest(ServerLink link, int command, std::string_view fullName, const nlohmann::json& fields);
// A request with an empty body.
void sendEmptyRequest(ServerLink link, int command);
