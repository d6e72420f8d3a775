/*
 * Parses the URL first and judges the host alone, so text resembling the activity host in a path
 * or query has no effect.
 */
#include "src/login_activity/ActivityLinkPolicy.h"

#include "engine/Url.h"

std::optional<std::string> systemBrowserAddress(std::string_view url)
{
    const auto parsed = engine::Url::parse(url);
    if (!parsed) return std::nullopt;
    const std::string& host = parsed->host;
    // The character before the suffix must be a dot: with a 14-character activity host, an
    // 18-character host is checked at index 3.
    const bool onActivityHost =
        host == kActivityHost || (host.size() > kActivityHost.size() && host.ends_with(kActivityHost) &&
                                  host[host.size() - kActivityHost.size() - 1] == '.');
    if (!onActivityHost) return std::nullopt;
    return parsed->text;
}
