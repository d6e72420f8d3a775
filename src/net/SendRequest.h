#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

// Encodes `fields` as the message `fullName` and sends it on the
// login-server link. A table that does not encode is logged (command and
// message name) and nothing is sent; gives whether it went out.
bool sendRequest(int command, std::string_view fullName, const nlohmann::json& fields);
// The same on the game-server link.
bool sendGameRequest(int command, std::string_view fullName, const nlohmann::json& fields);
// Sends a request with an empty body on the login-server link, or on the
// game-server link when `gameServer`.
void sendEmptyRequest(bool gameServer, int command);
