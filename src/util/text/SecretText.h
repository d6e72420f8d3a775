#pragma once

#include <string>
#include <utility>

// Something the player typed that must never reach a log line, a crash text
// or the screen in clear: a password, a verification code, a phone number.
// It does not convert to text, so it cannot be joined into a message by
// accident; logs and messages show masked(), and only the request that
// carries it (or the host's password field) takes reveal().
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string value) : value_(std::move(value)) {}

    const std::string& reveal() const { return value_; }
    // "***", or "" for nothing typed: never the length or any character.
    std::string masked() const { return value_.empty() ? std::string() : std::string("***"); }
    bool empty() const { return value_.empty(); }

    bool operator==(const SecretText&) const = default;

private:
    std::string value_;
};
