#include "engine/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

// The characters RFC 3986 lets a URL hold; '%' only as an escape.
bool isUrlChar(char c)
{
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    static constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=%";
    return kMarks.find(c) != std::string_view::npos;
}

bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back())) text.remove_suffix(1);
    return text;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<std::string> partOf(CURLU* url, CURLUPart part)
{
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}

// Sets `text` on `url`, relative to what it holds already; refuses any
// user information.
bool setAddress(CURLU* url, std::string_view text)
{
    return curl_url_set(url, CURLUPART_URL, std::string(text).c_str(), CURLU_DISALLOW_USER) == CURLUE_OK;
}

std::optional<Url> partsOf(CURLU* handle)
{
    Url url;
    url.scheme = lower(partOf(handle, CURLUPART_SCHEME).value_or(""));
    if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
    url.host = lower(partOf(handle, CURLUPART_HOST).value_or(""));
    if (url.host.ends_with('.')) url.host.pop_back();
    // libcurl gives the host unescaped and writes it so into the rebuilt
    // address: "%c5" would come back as a raw non-ASCII byte.
    if (url.host.empty() || !std::ranges::all_of(url.host, isUrlChar)) return std::nullopt;
    if (const auto port = partOf(handle, CURLUPART_PORT)) url.port = std::stoi(*port);  // checked by curl
    auto text = partOf(handle, CURLUPART_URL);
    if (!text) return std::nullopt;
    url.text = std::move(*text);
    return url;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view address)
{
    if (address.empty() || !std::ranges::all_of(address, isUrlChar)) return std::nullopt;
    CurlUrl handle(curl_url());
    if (!handle || !setAddress(handle.get(), address)) return std::nullopt;
    const auto given = partsOf(handle.get());
    // The parts are read again from the rebuilt address, which is what is
    // fetched: libcurl keeps a host it unescaped as it stands ("%36" is 6)
    // but reads the same host written out as a number (6 is 0.0.0.6).
    CurlUrl rebuilt(curl_url());
    if (!given || !rebuilt || !setAddress(rebuilt.get(), given->text)) return std::nullopt;
    return partsOf(rebuilt.get());
}

std::string Url::origin() const
{
    std::string shown = scheme + "://" + host;
    if (port && *port != (scheme == "https" ? 443 : 80)) shown += ":" + std::to_string(*port);
    return shown;
}

std::string Url::resolve(std::string_view base, std::string_view reference)
{
    reference = trim(reference);
    const auto page = parse(base);
    if (!page) return std::string(reference);
    // A fragment stays on the page as it is, query included.
    if (reference.starts_with('#')) return page->text.substr(0, page->text.find('#')) + std::string(reference);
    CurlUrl handle(curl_url());
    if (!handle || !setAddress(handle.get(), page->text) || !setAddress(handle.get(), reference)) {
        return std::string(reference);
    }
    return partOf(handle.get(), CURLUPART_URL).value_or(std::string(reference));
}

std::string Url::forLog(std::string_view address)
{
    address = address.substr(0, std::min(address.find_first_of("?#"), address.size()));
    const auto schemeEnd = address.find("://");
    const std::size_t start = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    const std::size_t end = std::min(address.find('/', start), address.size());
    const auto at = address.substr(start, end - start).rfind('@');
    if (at == std::string_view::npos) return std::string(address);
    return std::string(address.substr(0, start)) + std::string(address.substr(start + at + 1));
}

}  // namespace engine
