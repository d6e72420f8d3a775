#include "engine/HttpClient.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/ui/BaseLayer.h"
#include "tests/support/LocalPageServer.h"
#include "tests/support/Loopback.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

using ::testing::ElementsAre;

class WebActivityRequestTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        host->setServerUrl("www", server.url(""));
        panel = BaseLayer::create();
        scene->addChild(panel);
    }

    // Sends getdata.php for the panel and waits for its completion.
    void sendAndWait(WebActivity::Options options = {})
    {
        WebActivity::send(
            *panel, WebEndpoints::getdata, {"7", "a"}, [this](const FieldTable& reply) { replies.push_back(reply); },
            std::move(options));
        ASSERT_TRUE(stepDirectorUntil([] { return engine::Director::get().http().pending() == 0; }));
    }

    LocalPageServer server;
    std::shared_ptr<BaseLayer> panel;
    std::vector<FieldTable> replies;
};

TEST_F(WebActivityRequestTest, AddressKeepsTheKeyOrderAndEncodesEveryValue)
{
    const std::string base = server.url("");
    struct Case {
        const WebEndpoint& endpoint;
        std::vector<std::string> values;
        std::string query;
    };
    const Case cases[] = {
        {WebEndpoints::getConfig,
         {"3001", "c", "7", "1.0.2"},
         "getConfig.php?channelid=3001&flag=c&userid=7&version=1.0.2"},
        {WebEndpoints::getdata, {"7", "a&b=c d"}, "getdata.php?userid=7&spread_id=a%26b%3Dc%20d"},
        {WebEndpoints::getdata, {"7", "渠道"}, "getdata.php?userid=7&spread_id=%E6%B8%A0%E9%81%93"},
        {WebEndpoints::investinfo, {"7"}, "investinfo.php?&userid=7"},
        {WebEndpoints::turntable, {"7"}, "turntable.php?&userid=7"},
        {WebEndpoints::exchange, {"7", "2"}, "exchange.php?userid=7&type=2"},
        {WebEndpoints::rushshop, {"7", "1", "12", "ch"}, "rushshop.php?userid=7&typeid=1&shopid=12&spread_id=ch"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebActivity::address(c.endpoint, c.values), base + "/www/index.php/Web/Actinfo/" + c.query);
    }
    EXPECT_EQ(WebActivity::address(WebEndpoints::olderGetdata, {"7"}),
              base + "/index.php/Actinfo/getdata.php?userid=7");
    EXPECT_EQ(WebActivity::address(WebEndpoints::getdata, {"7"}), std::nullopt) << "a missing value is refused";
}

TEST_F(WebActivityRequestTest, OnlyCompleteRepliesOfStatus200To206WithAnArrayOrObjectAreActedOn)
{
    struct Case {
        bool completed;
        long status;
        std::string body;
        bool accepted;
    };
    const Case cases[] = {
        {true, 199, "{}", false},       {true, 200, "{}", true},  {true, 206, "[1]", true},
        {true, 207, "{}", false},       {true, 500, "{}", false}, {true, 200, "<html>", false},
        {true, 200, "\"text\"", false}, {true, 200, "12", false}, {true, 200, "null", false},
        {true, 200, "true", false},     {false, 0, "", false},    {true, 200, "[]", true},
    };
    for (const auto& c : cases) {
        engine::HttpResponse response;
        response.completed = c.completed;
        response.status = c.status;
        response.body = c.body;
        EXPECT_EQ(WebActivity::acceptedReply(WebEndpoints::getdata, response).has_value(), c.accepted)
            << c.status << " " << c.body;
    }
}

TEST_F(WebActivityRequestTest, BusyGoesOffOnceWhateverTheOutcome)
{
    const std::pair<int, std::string> answers[] = {{200, R"({"isopen":"error"})"}, {500, "{}"}, {200, "not json"}};
    for (const auto& [status, body] : answers) {
        host->clearCalls();
        server.setPage("/www/index.php/Web/Actinfo/getdata.php", status, body);
        sendAndWait(WebActivity::showingBusy());
        EXPECT_THAT(host->callsNamed("host_set_wait_state"),
                    ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"))
            << status << " " << body;
    }
    EXPECT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0]["isopen"].asString(), "error");
}

TEST_F(WebActivityRequestTest, AReplyAfterThePanelClosedOnlyTurnsBusyOff)
{
    server.setPage("/www/index.php/Web/Actinfo/getdata.php", 200, R"({"isopen":"success"})");
    WebActivity::send(
        *panel, WebEndpoints::getdata, {"7", "a"}, [this](const FieldTable& reply) { replies.push_back(reply); },
        WebActivity::showingBusy());
    panel->removeFromParent();
    ASSERT_TRUE(stepDirectorUntil([] { return engine::Director::get().http().pending() == 0; }));
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(host->waitState(), 0);
    EXPECT_EQ(server.hits("/www/index.php/Web/Actinfo/getdata.php"), 1);
}

TEST_F(WebActivityRequestTest, ARequestThatTimesOutCompletesAsAFailure)
{
    httplib::Server slow;
    slow.Get(".*", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        response.set_content("{}", "application/json");
    });
    LoopbackServing serving(slow);
    host->setServerUrl("www", serving.origin());
    auto options = WebActivity::showingBusy();
    options.timeouts = {0.2, 0.2};
    sendAndWait(std::move(options));
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(host->waitState(), 0);
}

}  // namespace
