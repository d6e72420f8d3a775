#pragma once

#include <string_view>

// The host whose links leave the login-activity page for the system browser.
inline constexpr std::string_view kActivityHost = "morveltide.com";

// Decided on the parsed URL, never on the text: an http or https address
// whose host is the activity host or ends with "." and the activity host.
// Anything else, or text that does not parse, stays in the web view.
bool opensInSystemBrowser(std::string_view url);
