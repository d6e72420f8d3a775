#include "engine/Url.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

bool isControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back())) text.remove_suffix(1);
    return text;
}

bool isSchemeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; }

bool isHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

// The scheme's length when `text` starts with "scheme:", else 0.
std::size_t schemeLength(std::string_view text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return 0;
    std::size_t i = 1;
    while (i < text.size() && isSchemeChar(text[i])) ++i;
    return i < text.size() && text[i] == ':' ? i : 0;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text)
{
    text = trim(text);
    if (std::ranges::any_of(text, isControl)) return std::nullopt;
    const std::size_t schemeEnd = schemeLength(text);
    if (schemeEnd == 0) return std::nullopt;
    Url url;
    url.scheme = lower(text.substr(0, schemeEnd));
    std::string_view after = text.substr(schemeEnd + 1);
    if (!after.starts_with("//")) {
        url.rest = after;
        return url;
    }
    after.remove_prefix(2);
    // A backslash ends the authority as a slash does: browsers read it so.
    const std::size_t authorityEnd = std::min(after.find_first_of("/?#\\"), after.size());
    std::string_view authority = after.substr(0, authorityEnd);
    url.rest = after.substr(authorityEnd);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        return std::nullopt;  // literal IPv6 hosts are not supported
    }
    if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty() || !std::ranges::all_of(host, isHostChar)) return std::nullopt;
    if (!port.empty()) {
        if (port.size() > 5 ||
            !std::ranges::all_of(port, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        const int value = std::stoi(std::string(port));
        if (value > 65535) return std::nullopt;
        url.port = value;
    }
    url.host = lower(host);
    if (url.host.ends_with('.')) url.host.pop_back();
    if (url.host.empty()) return std::nullopt;
    return url;
}

std::string Url::origin() const
{
    std::string text = scheme + "://" + host;
    if (port) text += ":" + std::to_string(*port);
    return text;
}

std::string Url::resolve(std::string_view base, std::string_view reference)
{
    reference = trim(reference);
    if (schemeLength(reference) > 0) return std::string(reference);
    const auto page = parse(base);
    if (!page) return std::string(reference);
    if (reference.starts_with("//")) return page->scheme + ":" + std::string(reference);
    if (reference.starts_with('/')) return page->origin() + std::string(reference);
    const std::string_view rest = page->rest;
    const std::string_view path = rest.substr(0, std::min(rest.find_first_of("?#"), rest.size()));
    if (reference.empty()) return page->origin() + std::string(rest);
    if (reference.starts_with('?')) return page->origin() + std::string(path) + std::string(reference);
    if (reference.starts_with('#')) {
        return page->origin() + std::string(rest.substr(0, std::min(rest.find('#'), rest.size()))) +
               std::string(reference);
    }
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string_view::npos ? "/" : std::string(path.substr(0, slash + 1));
    return page->origin() + folder + std::string(reference);
}

}  // namespace engine
