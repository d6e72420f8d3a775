#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace host {

// A player field or item attribute as the host keeps it: a whole number or
// a text. Either reads as the other (a text that is not a number reads as 0).
class Value {
public:
    Value() : value_(std::int64_t{0}) {}
    Value(std::int64_t n) : value_(n) {}
    Value(int n) : value_(std::int64_t{n}) {}
    Value(std::string s) : value_(std::move(s)) {}
    Value(const char* s) : value_(std::string(s)) {}

    bool isNumber() const { return std::holds_alternative<std::int64_t>(value_); }
    std::int64_t toInt() const;
    std::string toString() const&;
    // Hands a text over without copying it.
    std::string toString() &&;
    // The text as kept, without a copy; empty for a number.
    std::string_view textView() const;
    bool operator==(const Value&) const = default;

private:
    std::variant<std::int64_t, std::string> value_;
};

}  // namespace host
