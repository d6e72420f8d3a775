#pragma once

#include "host/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace host {

// One line describing a call into the host: `NAME ARG ...`. Texts are quoted
// (with ", \ and control characters escaped, so a call stays one line),
// numbers plain, booleans true/false, a node as its type and quoted name.
class CallLine {
public:
    explicit CallLine(std::string_view name) : line_(name) {}

    CallLine& text(std::string_view s);
    CallLine& integer(std::int64_t n);
    CallLine& real(double x);
    CallLine& flag(bool b);
    CallLine& value(const Value& v);
    CallLine& node(const engine::Node* n);
    // An argument already formatted (a body, a masked value).
    CallLine& raw(std::string_view token);

    const std::string& str() const { return line_; }

    static std::string quoted(std::string_view s);
    // Lower-case hex of the bytes; "" for none.
    static std::string hex(std::string_view bytes);

private:
    std::string line_;
};

}  // namespace host
