#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An http or https address as libcurl reads it: every check of an address
// and every fetch of it use this one reading, and what is fetched or handed
// on is `text`, rebuilt from the parts that were checked. Text with user
// information, a backslash, or any character that a URL does not hold
// (blanks, controls, quotes, non-ASCII) gives std::nullopt rather than a guess.
struct Url {
    std::string scheme;  // "http" or "https"
    std::string host;    // lower case, no trailing dot
    std::optional<int> port;  // as written; std::nullopt without one
    std::string text;    // the whole address as rebuilt from its parts

    static std::optional<Url> parse(std::string_view address);

    // "scheme://host[:port]", the scheme's own port left out, so that
    // http://a and http://a:80 are one origin.
    std::string origin() const;
    // Where `reference`, found in the page at `base`, leads: absolute
    // references as they are, the others resolved against the page.
    static std::string resolve(std::string_view base, std::string_view reference);
    // An address for a log line: without user information, query or
    // fragment, which may carry a password or the player's values.
    static std::string forLog(std::string_view address);
};

}  // namespace engine
