#include "engine/ui/WebView.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalPageServer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace engine;
using engine::ui::WebView;

class WebViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_GT(server.port(), 0);
        server.setPage(
            "/index.html", 200,
            R"(<html><body><a href="detail.html?id=1&amp;x=2">详情</a> <A class="b" HREF='/rules.html'><b>Rules</b></A></body></html>)");
        server.setPage("/rules.html", 200, "<p>rules</p>");
        view = WebView::create();
        view->setContentSize({720, 350});
        view->setPosition(568, 320);
        view->setOnShouldStartLoading([this](const std::shared_ptr<WebView>&, const std::string& url) {
            asked.push_back(url);
            return allow;
        });
        view->setOnDidFinishLoading(
            [this](const std::shared_ptr<WebView>&, const std::string& url) { finished.push_back(url); });
        view->setOnDidFailLoading(
            [this](const std::shared_ptr<WebView>&, const std::string& url) { failed.push_back(url); });
        scene->addChild(view);
    }

    bool waitForEnds(std::size_t count)
    {
        return stepDirectorUntil([&] { return finished.size() + failed.size() >= count; });
    }

    LocalPageServer server;
    std::shared_ptr<WebView> view;
    bool allow = true;
    std::vector<std::string> asked, finished, failed;
    std::vector<std::string> logged;
    ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(WebViewTest, LoadedPageIsShownWithItsLinksAndATappedLinkAsksTheHookFirst)
{
    view->loadURL(server.url("/index.html"));
    EXPECT_TRUE(view->isLoading());
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_EQ(finished, (std::vector<std::string>{server.url("/index.html")}));
    EXPECT_EQ(view->getURL(), server.url("/index.html"));
    EXPECT_EQ(view->display().text, server.url("/index.html"));
    const std::vector<WebView::Link> links = {{"详情", server.url("/detail.html?id=1&x=2")},
                                              {"Rules", server.url("/rules.html")}};
    EXPECT_EQ(view->getLinks(), links);

    auto rules = view->findChildByName("Rules");
    ASSERT_NE(rules, nullptr);
    Director::get().touchDispatcher().tap(rules->getWorldBoundingBox().origin + Vec2{5, 5});
    EXPECT_EQ(asked.back(), server.url("/rules.html"));
    ASSERT_TRUE(waitForEnds(2));
    EXPECT_EQ(view->getURL(), server.url("/rules.html"));
    EXPECT_EQ(view->findChildByName("Rules"), nullptr) << "the old page's links are gone";
}

TEST_F(WebViewTest, RefusedNavigationLoadsNothingAndKeepsThePage)
{
    view->loadURL(server.url("/index.html"));
    ASSERT_TRUE(waitForEnds(1));
    allow = false;
    view->followLink(server.url("/rules.html"));
    EXPECT_FALSE(view->isLoading());
    advance(0.2);
    EXPECT_EQ(server.hits("/rules.html"), 0);
    EXPECT_EQ(view->getURL(), server.url("/index.html"));
    EXPECT_EQ(finished.size() + failed.size(), 1u);
}

TEST_F(WebViewTest, FailedLoadIsToldAndThePageBeforeStays)
{
    view->loadURL(server.url("/index.html"));
    ASSERT_TRUE(waitForEnds(1));
    view->loadURL(server.url("/missing.html?token=secret"));
    ASSERT_TRUE(waitForEnds(2));
    EXPECT_EQ(failed, (std::vector<std::string>{server.url("/missing.html?token=secret")}));
    EXPECT_EQ(view->getURL(), server.url("/index.html"));
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().find("secret"), std::string::npos) << "no query in the log";
}

TEST_F(WebViewTest, OnlyHttpAndHttpsAreFetchedAndTheFailureComesFromALaterStep)
{
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "not a url"}) {
        failed.clear();
        view->loadURL(address);
        EXPECT_TRUE(failed.empty()) << "never from inside loadURL";
        Director::get().step(0.01);
        EXPECT_EQ(failed, (std::vector<std::string>{address}));
    }
    EXPECT_TRUE(view->getURL().empty());
}

TEST_F(WebViewTest, ANewLoadSupersedesTheOneUnderWayAndReloadRepeatsTheLastAsked)
{
    view->loadURL("file:///nowhere");
    view->loadURL(server.url("/index.html"));
    ASSERT_TRUE(waitForEnds(1));
    EXPECT_TRUE(failed.empty()) << "the superseded load tells nothing";
    view->reload();
    ASSERT_TRUE(waitForEnds(2));
    EXPECT_EQ(server.hits("/index.html"), 2);
}

TEST_F(WebViewTest, RemovedViewHearsNothingMore)
{
    view->loadURL(server.url("/index.html"));
    view->removeFromParent();
    advance(0.3);
    stepDirectorUntil([&] { return server.hits("/index.html") > 0; });
    advance(0.3);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(failed.empty());
}

TEST_F(WebViewTest, APageOfOneLongLinkFullOfEscapedAmpersandsLoadsAtOnce)
{
    // A few megabytes: undoing "&amp;" by moving the rest of the text at
    // each one would hold the engine thread for minutes.
    std::string query;
    for (int i = 0; i < 200'000; ++i) query += "a=" + std::to_string(i % 10) + "&amp;";
    server.setPage("/long.html", 200, "<a href=\"detail.html?" + query + "\">详情</a>");
    view->loadURL(server.url("/long.html"));
    ASSERT_TRUE(waitForEnds(1));
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_EQ(view->getLinks().size(), 1u);
    const std::string& url = view->getLinks()[0].url;
    EXPECT_EQ(url.find("&amp;"), std::string::npos);
    EXPECT_EQ(std::count(url.begin(), url.end(), '&'), 200'000);
}

}  // namespace
