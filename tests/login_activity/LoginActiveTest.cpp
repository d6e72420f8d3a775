/*
 * Checks the login activity window against pages from a small local server. Links on the activity
 * host are passed to the system browser, other pages load in the window's web view, and a failed
 * load is answered by loading the start page again, up to a limit. The reload count and the start
 * address are static members of the window class, so they carry over from one window to the next
 * and the fixture resets them. Loading needs steps of the director, which settle() runs until
 * nothing is pending.
 */
#include "src/login_activity/LoginActive_layer.h"

#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/ui/WebView.h"
#include "src/entries.h"
#include "src/login_activity/ActivityLinkPolicy.h"
#include "tests/support/LocalPageServer.h"
#include "tests/support/ScreenTest.h"

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ActivityLinkPolicyTest, OnlyHttpLinksWhoseParsedHostIsTheActivityHostLeaveAsRebuilt)
{
    // An accepted link comes back rebuilt from its parts: an empty path becomes "/", while letter
    // case and the final dot of the host are kept. The host must be the activity host or end in a
    // dot plus that name, so a host that merely ends in the same letters, or a link with the name
    // in its query or at the front of a longer host, is refused.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"http://morveltide.com/act", "http://morveltide.com/act"},
        {"https://www.morveltide.com", "https://www.morveltide.com/"},
        {"HTTPS://Act.MorvelTide.COM./x?y=1", "https://Act.MorvelTide.COM./x?y=1"},
        {"http://127.0.0.1/page?from=morveltide.com", std::nullopt},
        {"http://morveltide.com.evil.net/", std::nullopt},
        {"http://evilmorveltide.com/", std::nullopt},
        // Text a browser may read otherwise than the check: never handed on.
        {"http://user@morveltide.com:8080/a", std::nullopt},
        {"http://morveltide.com@evil.net/", std::nullopt},
        {"http://evil.net\\@morveltide.com/", std::nullopt},
        {"http://morveltide.com\\@evil.net/", std::nullopt},
        {" http://morveltide.com/", std::nullopt},
        {"http://morveltide.com/\"x", std::nullopt},
        {"ftp://morveltide.com/file", std::nullopt},
        {"javascript://morveltide.com/%0aalert(1)", std::nullopt},
        {"morveltide.com", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [url, address] : cases) EXPECT_EQ(systemBrowserAddress(url), address) << url;
}

class LoginActiveTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_GT(server.port(), 0);
        // `retry` is static, so a count left by an earlier window would use up this test's
        // reloads.
        LoginActive_layer::retry = 0;
        // The first link is on the activity host; the second asks for a page the server was not
        // given.
        server.setPage(
            "/login.html", 200,
            R"(<a href="https://act.morveltide.com/promo?id=7">活动详情</a> <a href="/missing.html">规则</a>)");
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        LoginActive_layer::retry = 0;
        LoginActive_layer::pString_url.clear();
    }

    std::shared_ptr<LoginActive_layer> open(const std::string& url)
    {
        auto window = std::dynamic_pointer_cast<LoginActive_layer>(runLoginActiveLayer(url));
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value;
        // hence the null check below.
        EXPECT_NE(window, nullptr);
        if (window) scene->addChild(window);
        return window;
    }

    // Steps until the web view is done loading, then a little longer for
    // the failures' reloads to start.
    static bool settle(const std::shared_ptr<LoginActive_layer>& window)
    {
        // Each failure may start one more load in the next frame. With at most three reloads, four
        // rounds are enough, so running out of ten means the loading does not end.
        for (int round = 0; round < 10; ++round) {
            if (!stepDirectorUntil([&] { return !window->webView->isLoading(); })) return false;
            engine::Director::get().step(1.0 / 60);
            if (!window->webView->isLoading()) return true;
        }
        return false;
    }

    LocalPageServer server;
};

TEST_F(LoginActiveTest, ShowsTheHostsPageInAWebViewOverADim)
{
    auto window = open(server.url("/login.html"));
    EXPECT_EQ(LoginActive_layer::pString_url, server.url("/login.html"));
    auto dim = std::dynamic_pointer_cast<engine::LayerColor>(window->getChildren().front());
    ASSERT_NE(dim, nullptr);
    // 153 is 60 % of 255.
    EXPECT_EQ(dim->getOpacity(), 153);
    auto& view = *window->webView;
    EXPECT_EQ(view.getContentSize(), (engine::Size{720, 350}));
    EXPECT_EQ(view.getPosition(), (engine::Vec2{568, 320}));
    EXPECT_TRUE(view.getScalesPageToFit());
    ASSERT_TRUE(settle(window));
    EXPECT_EQ(view.getURL(), server.url("/login.html"));
    EXPECT_TRUE(loggedContaining("login activity: page loaded"));
}

TEST_F(LoginActiveTest, CloseButtonRemovesTheWindowQuietly)
{
    auto window = open(server.url("/login.html"));
    host->clearCalls();
    tap(window->findChildByName("closeBtn"));
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(LoginActiveTest, AStartUrlOnTheActivityHostGoesToTheBrowserAndTheViewStaysEmpty)
{
    auto window = open("https://act.morveltide.com/login");
    EXPECT_EQ(host->callsNamed("host_open_url"),
              (std::vector<std::string>{R"(host_open_url "https://act.morveltide.com/login")"}));
    EXPECT_FALSE(window->webView->isLoading());
    // Gives a load that starts late time to show itself.
    advance(0.2);
    EXPECT_TRUE(window->webView->getURL().empty());
}

TEST_F(LoginActiveTest, AnActivityLinkInThePageGoesToTheBrowserAndThePageStays)
{
    auto window = open(server.url("/login.html"));
    ASSERT_TRUE(settle(window));
    tap(window->findChildByName("活动详情"));
    EXPECT_EQ(host->callsNamed("host_open_url"),
              (std::vector<std::string>{R"(host_open_url "https://act.morveltide.com/promo?id=7")"}));
    EXPECT_FALSE(window->webView->isLoading());
    EXPECT_EQ(window->webView->getURL(), server.url("/login.html"));
}

TEST_F(LoginActiveTest, AFailedLinkIsAnsweredByReloadingTheStartPage)
{
    auto window = open(server.url("/login.html"));
    ASSERT_TRUE(settle(window));
    tap(window->findChildByName("规则"));
    ASSERT_TRUE(settle(window));
    EXPECT_EQ(server.hits("/missing.html"), 1);
    EXPECT_EQ(server.hits("/login.html"), 2) << "the start page again, not the link";
    EXPECT_EQ(LoginActive_layer::retry, 1);
    EXPECT_EQ(window->webView->getURL(), server.url("/login.html"));
}

TEST_F(LoginActiveTest, ThreeReloadsInTheWholeRunThenFailuresStayFailed)
{
    auto first = open(server.url("/down.html"));
    ASSERT_TRUE(settle(first));
    EXPECT_EQ(server.hits("/down.html"), 4) << "the load and three reloads";
    EXPECT_EQ(LoginActive_layer::retry, 3);
    first->removeFromParent();

    auto later = open(server.url("/down.html"));
    ASSERT_TRUE(settle(later));
    // The static count is still 3 from the first window, so this one adds its single load: 4 + 1 =
    // 5.
    EXPECT_EQ(server.hits("/down.html"), 5) << "a later page gets no reload";
    EXPECT_TRUE(later->webView->getURL().empty());
}

}  // namespace
