// Addresses read by our URL parser and by libcurl's, which fetches them:
// where both take an address they must agree on scheme, host and port, or
// a check could pass one host while the fetch goes to another.
#include "engine/Url.h"
#include "fuzz/FuzzCheck.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

struct CurlUrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextFree {
    void operator()(char* text) const { curl_free(text); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned int flags)
{
    char* raw = nullptr;
    if (curl_url_get(url, which, &raw, flags) != CURLUE_OK) return std::nullopt;
    const std::unique_ptr<char, CurlTextFree> text(raw);
    return std::string(text.get());
}

// Schemes and host names compare without case, host names also without a
// trailing dot, as DNS reads them.
std::string hostName(std::string host)
{
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (host.ends_with('.')) host.pop_back();
    return host;
}

std::string shown(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "none"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::silenceLog();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Only http and https addresses are checked and fetched.
    const auto ours = engine::Url::parse(text);
    if (!ours || !ours->isHttp() || ours->host.empty()) return 0;

    // Read as the fetch reads its address. An address libcurl refuses is
    // never fetched, so only one it takes is compared.
    const std::unique_ptr<CURLU, CurlUrlFree> theirs(curl_url());
    if (curl_url_set(theirs.get(), CURLUPART_URL, text.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK) {
        return 0;
    }
    auto scheme = part(theirs.get(), CURLUPART_SCHEME, 0);
    auto host = part(theirs.get(), CURLUPART_HOST, 0);
    const auto port = part(theirs.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (host) host = hostName(*host);
    if (scheme) scheme = hostName(*scheme);
    const std::string ourPort = std::to_string(ours->port.value_or(ours->scheme == "https" ? 443 : 80));
    if (scheme != ours->scheme || host != ours->host || port != ourPort) {
        fuzz::fail("address read two ways: ours " + ours->scheme + " " + ours->host + " " + ourPort + ", libcurl's " +
                   shown(scheme) + " " + shown(host) + " " + shown(port));
    }
    return 0;
}
