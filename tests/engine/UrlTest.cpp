#include "engine/Url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Url;

struct ParseCase {
    const char* text;
    std::optional<std::string> host;  // std::nullopt: refused
    std::string rebuilt;
};

TEST(UrlTest, ReadsTheAddressAsCurlDoesOrRefuses)
{
    const ParseCase cases[] = {
        {"https://Act.Example.com/page?x=1", "act.example.com", "https://Act.Example.com/page?x=1"},
        {"http://example.com.:8080/a", "example.com", "http://example.com.:8080/a"},
        {"http://evil.net#@example.com", "evil.net", "http://evil.net/#@example.com"},
        {"http://evil.net?@example.com", "evil.net", "http://evil.net/?@example.com"},
        {"http://exa%6dple.com/", "example.com", "http://example.com/"},
        {"http://127.0.0.1:8080/a?x=%20&y=%E4%B8%AD", "127.0.0.1", "http://127.0.0.1:8080/a?x=%20&y=%E4%B8%AD"},
        // A host that is a number once unescaped is read as the fetch reads it.
        {"http://%36:839/", "0.0.0.6", "http://0.0.0.6:839/"},
        {"http://%30x7f.1/", "127.0.0.1", "http://127.0.0.1/"},
        // User information, in any spelling, is refused: the check and the
        // fetch could read the host apart.
        {"HTTP://user:pw@example.com/", std::nullopt, ""},
        {"http://example.com@evil.net/", std::nullopt, ""},
        {"http://:pw@example.com/", std::nullopt, ""},
        {"http://127.0.0.1:80\\@127.0.0.2:81/pkg.zip", std::nullopt, ""},
        {"http://evil.net\\@example.com/", std::nullopt, ""},
        {"http://example.com\\evil", std::nullopt, ""},
        // Characters no URL holds.
        {"http://exa\nmple.com/", std::nullopt, ""},
        {"  http://example.com/", std::nullopt, ""},
        {"http://example.com/a b", std::nullopt, ""},
        {"http://example.com/\"x", std::nullopt, ""},
        {"http://example.com/<x>", std::nullopt, ""},
        {"http://example.com/中", std::nullopt, ""},
        {"http://example.com%2fevil.net/", std::nullopt, ""},
        // Nor once the host is unescaped: the rebuilt address would hold them.
        {"http:/%c5", std::nullopt, ""},
        {"http://%E4%B8%AD.com/", std::nullopt, ""},
        {"http://exa%20mple.com/", std::nullopt, ""},
        {"http://example.com:99999/", std::nullopt, ""},
        {"javascript:alert(1)", std::nullopt, ""},
        {"ftp://example.com/file", std::nullopt, ""},
        {"example.com/path", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto url = Url::parse(c.text);
        ASSERT_EQ(url.has_value(), c.host.has_value()) << c.text;
        if (!url) continue;
        EXPECT_EQ(url->host, *c.host) << c.text;
        EXPECT_EQ(url->text, c.rebuilt) << c.text;
        const auto again = Url::parse(url->text);
        ASSERT_TRUE(again) << "the rebuilt address of " << c.text << " is refused";
        EXPECT_EQ(again->text, url->text);
    }
    EXPECT_EQ(Url::parse("http://example.com:8080/a")->port, 8080);
    EXPECT_EQ(Url::parse("http://example.com/a")->port, std::nullopt);
}

TEST(UrlTest, AnOriginLeavesTheSchemesOwnPortOut)
{
    EXPECT_EQ(Url::parse("http://A.example:80/x")->origin(), "http://a.example");
    EXPECT_EQ(Url::parse("https://a.example:443/x")->origin(), "https://a.example");
    EXPECT_EQ(Url::parse("https://a.example:80/x")->origin(), "https://a.example:80");
}

TEST(UrlTest, ResolvesLinksAgainstTheirPage)
{
    const char* page = "http://host:81/www/act/index.php?id=3#top";
    const std::pair<const char*, const char*> cases[] = {
        {"https://other.net/x", "https://other.net/x"},
        {"//cdn.net/y", "http://cdn.net/y"},
        {"/root.html", "http://host:81/root.html"},
        {"detail.php?id=4", "http://host:81/www/act/detail.php?id=4"},
        {"../up.html", "http://host:81/www/up.html"},
        {"?id=5", "http://host:81/www/act/index.php?id=5"},
        {"#rules", "http://host:81/www/act/index.php?id=3#rules"},
        {" /root.html ", "http://host:81/root.html"},
        // Not resolved: left as written, and refused when followed.
        {"javascript:alert(1)", "javascript:alert(1)"},
        {"//u:p@cdn.net/y", "//u:p@cdn.net/y"},
    };
    for (const auto& [reference, expected] : cases) EXPECT_EQ(Url::resolve(page, reference), expected) << reference;
}

TEST(UrlTest, AnAddressInALogLineLosesItsUserInformationQueryAndFragment)
{
    const std::pair<const char*, const char*> cases[] = {
        {"http://user:secret@host:81/pkg.zip?token=1", "http://host:81/pkg.zip"},
        {"http://127.0.0.1:80\\@127.0.0.2:81/pkg.zip", "http://127.0.0.2:81/pkg.zip"},
        {"http://host/a@b#c", "http://host/a@b"},
        {"user@host", "host"},
        {"http://host", "http://host"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Url::forLog(text), shown) << text;
}

}  // namespace
