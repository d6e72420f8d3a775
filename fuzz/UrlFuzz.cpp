// Addresses read by our URL parser and by libcurl, which fetches them: both
// must agree on scheme, host and port, or a check could pass one host while
// the fetch goes to another; and the rebuilt address reads as itself.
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

// Where an address leads, as the fetch sees it.
struct Reading {
    std::optional<std::string> scheme;
    std::optional<std::string> host;
    std::optional<std::string> port;  // the scheme's own when none is written

    bool operator==(const Reading&) const = default;
};

std::string shown(const std::optional<std::string>& text) { return text ? *text : "(none)"; }

std::string shown(const Reading& reading)
{
    return shown(reading.scheme) + " " + shown(reading.host) + " " + shown(reading.port);
}

// libcurl's reading, with the flags its transfers parse an address with;
// std::nullopt when it refuses the address.
std::optional<Reading> curlReading(const std::string& text)
{
    const std::unique_ptr<CURLU, CurlUrlFree> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK) {
        return std::nullopt;
    }
    Reading reading{part(url.get(), CURLUPART_SCHEME, 0), part(url.get(), CURLUPART_HOST, 0),
                    part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    if (reading.scheme) reading.scheme = hostName(*reading.scheme);
    if (reading.host) reading.host = hostName(*reading.host);
    return reading;
}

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
    const auto ours = engine::Url::parse(text);
    if (!ours) return 0;
    const Reading checked{ours->scheme, ours->host,
                          std::to_string(ours->port.value_or(ours->scheme == "https" ? 443 : 80))};

    // What is fetched and handed on is the rebuilt address, never the text
    // as given: libcurl must take it and lead where the checks were told.
    const auto fetched = curlReading(ours->text);
    if (!fetched) fuzz::fail("libcurl refuses the rebuilt address " + ours->text);
    if (*fetched != checked) {
        fuzz::fail("rebuilt address read two ways: checked " + shown(checked) + ", fetched " + shown(*fetched));
    }
    // The rebuilt address is handed on and checked again elsewhere: it must
    // read as itself.
    const auto again = engine::Url::parse(ours->text);
    if (!again) fuzz::fail("the rebuilt address " + ours->text + " is refused");
    if (again->text != ours->text || again->host != ours->host || again->port != ours->port) {
        fuzz::fail("the rebuilt address " + ours->text + " reads as " + again->text);
    }
    return 0;
}
