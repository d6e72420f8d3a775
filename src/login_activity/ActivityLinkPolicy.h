#pragma once

#include <optional>
#include <string>
#include <string_view>

// The host whose links leave the login-activity page for the system browser.
inline constexpr std::string_view kActivityHost = "morveltide.com";

// Decided on the parsed URL, never on the text: an http or https address
// whose host is the activity host or ends with "." and the activity host
// gives the address to hand the browser, rebuilt from the checked parts.
// Anything else, or text that does not parse, stays in the web view.
std::optional<std::string> systemBrowserAddress(std::string_view url);
