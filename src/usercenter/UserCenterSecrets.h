#pragma once

#include <span>
#include <string_view>
#include <vector>

// The player center's requests that carry a player's secret (a password, a
// verification code, the phone number being bound), with the fields that
// hold it. Whatever prints a request body (a recording or simulated host)
// must mask these fields, and must not print such a body as raw bytes.
struct SecretRequest {
    int command;
    std::string_view message;  // full name, "File.Message"
    std::vector<std::string_view> fields;
};

std::span<const SecretRequest> userCenterSecretRequests();
