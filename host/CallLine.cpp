/*
 * Builds the text of one call by appending. Every argument method formats its value and ends in
 * raw(), which adds a space and the token and returns the same object, so chained calls write the
 * arguments in order. quoted() and hex() keep no state and also serve callers that need a token
 * alone.
 */
#include "host/CallLine.h"

#include "engine/Node.h"

#include <charconv>
#include <cstdio>

namespace host {

CallLine& CallLine::text(std::string_view s) { return raw(quoted(s)); }

CallLine& CallLine::integer(std::int64_t n) { return raw(std::to_string(n)); }

CallLine& CallLine::real(double x)
{
    char buffer[32];
    // The shortest form that reads back as the same double, at most 24 characters, so the buffer
    // always suffices.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
    (void)error;
    return raw(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

CallLine& CallLine::flag(bool b) { return raw(b ? "true" : "false"); }

CallLine& CallLine::value(const Value& v) { return v.isNumber() ? integer(v.toInt()) : text(v.toString()); }

CallLine& CallLine::node(const engine::Node* n)
{
    if (!n) return raw("null");
    raw(n->typeName());
    return text(n->getName());
}

CallLine& CallLine::raw(std::string_view token)
{
    line_ += ' ';
    line_ += token;
    return *this;
}

std::string CallLine::quoted(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Without the cast, bytes from 0x80 up could be negative and pass as below 0x20, which
            // would escape UTF-8 text.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                // Room for \x, two digits and the terminator: byte 0x1b gives \x1b.
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string CallLine::hex(std::string_view bytes)
{
    // Keeps an empty body visible as an argument.
    if (bytes.empty()) return "\"\"";
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        out += digits[byte >> 4];
        out += digits[byte & 0x0f];
    }
    return out;
}

}  // namespace host
