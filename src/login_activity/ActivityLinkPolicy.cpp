#include "src/login_activity/ActivityLinkPolicy.h"

#include "engine/Url.h"

#include <string>

bool opensInSystemBrowser(std::string_view url)
{
    const auto parsed = engine::Url::parse(url);
    if (!parsed || !parsed->isHttp()) return false;
    const std::string& host = parsed->host;
    return host == kActivityHost || (host.size() > kActivityHost.size() && host.ends_with(kActivityHost) &&
                                     host[host.size() - kActivityHost.size() - 1] == '.');
}
