#include "engine/Url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Url;

struct ParseCase {
    const char* text;
    std::optional<std::string> host;  // std::nullopt: not a URL
    std::string scheme;
};

TEST(UrlTest, ParsesTheHostAsABrowserWouldOrRefuses)
{
    const ParseCase cases[] = {
        {"https://Act.Example.com/page?x=1", "act.example.com", "https"},
        {"  http://example.com.:8080/a  ", "example.com", "http"},
        {"HTTP://user:pw@example.com/", "example.com", "http"},
        {"http://example.com@evil.net/", "evil.net", "http"},
        {"http://evil.net\\@example.com/", "evil.net", "http"},
        {"http://evil.net#@example.com", "evil.net", "http"},
        {"http://evil.net?@example.com", "evil.net", "http"},
        {"javascript:alert(1)", "", "javascript"},
        {"http://exa\nmple.com/", std::nullopt, ""},
        {"http://exa%6dple.com/", std::nullopt, ""},
        {"http://[::1]/", std::nullopt, ""},
        {"http://example.com:99999/", std::nullopt, ""},
        {"http:///path", std::nullopt, ""},
        {"example.com/path", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto url = Url::parse(c.text);
        ASSERT_EQ(url.has_value(), c.host.has_value()) << c.text;
        if (!url) continue;
        EXPECT_EQ(url->host, *c.host) << c.text;
        EXPECT_EQ(url->scheme, c.scheme) << c.text;
    }
    EXPECT_EQ(Url::parse("http://example.com:8080/a")->port, 8080);
    EXPECT_EQ(Url::parse("http://example.com:8080/a?b")->rest, "/a?b");
}

TEST(UrlTest, ResolvesLinksAgainstTheirPage)
{
    const char* page = "http://host:81/www/act/index.php?id=3#top";
    const std::pair<const char*, const char*> cases[] = {
        {"https://other.net/x", "https://other.net/x"},
        {"//cdn.net/y", "http://cdn.net/y"},
        {"/root.html", "http://host:81/root.html"},
        {"detail.php?id=4", "http://host:81/www/act/detail.php?id=4"},
        {"?id=5", "http://host:81/www/act/index.php?id=5"},
        {"#rules", "http://host:81/www/act/index.php?id=3#rules"},
    };
    for (const auto& [reference, expected] : cases) EXPECT_EQ(Url::resolve(page, reference), expected) << reference;
}

}  // namespace
