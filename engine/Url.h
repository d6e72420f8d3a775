#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The parts of an absolute URL that decide where it leads. Parsing is
// strict: text with control characters inside, a scheme that is not one, or
// a host with characters outside letters, digits, '-' and '.' gives
// std::nullopt rather than a guess.
struct Url {
    std::string scheme;  // lower case
    std::string host;    // lower case, no trailing dot; empty without an authority
    std::optional<int> port;
    std::string rest;  // path, query and fragment as written

    static std::optional<Url> parse(std::string_view text);

    bool isHttp() const { return scheme == "http" || scheme == "https"; }
    // "scheme://host[:port]"
    std::string origin() const;
    // Where `reference`, found in the page at `base`, leads: absolute
    // references as they are, the others resolved against the page.
    static std::string resolve(std::string_view base, std::string_view reference);
};

}  // namespace engine
