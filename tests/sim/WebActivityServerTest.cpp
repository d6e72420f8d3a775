#include "sim/WebActivityServer.h"

#include "engine/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

class WebActivityServerTest : public ::testing::Test {
protected:
    // Gets `target` from the server through the engine's HTTP client.
    engine::HttpResponse get(const std::string& target)
    {
        std::optional<engine::HttpResponse> answer;
        client.get({server.baseUrl() + target, 5}, [&](const engine::HttpResponse& response) { answer = response; });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The callback fills `answer` only while the client is polled. If nothing arrives in ten
        // seconds, a default response is returned and the caller's checks report it.
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return answer.value_or(engine::HttpResponse{});
    }

    // Polls the client until `condition` holds or 10 s have passed.
    template <class Condition>
    void pollUntil(Condition condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Starts a get of each target; `done` gets the target once answered.
    void start(const std::vector<std::string>& targets, std::vector<std::string>& done)
    {
        for (const auto& target : targets) {
            client.get({server.baseUrl() + target, 20},
                       [&done, target](const engine::HttpResponse& response) {
                           if (response.completed) done.push_back(target);
                       });
        }
    }

    // Copies the lines under the lock, so a test can compare them while the server goes on
    // logging.
    std::vector<std::string> logged()
    {
        std::lock_guard lock(mutex);
        return log;
    }

    // The mutex and the log must stay declared before the server: members are destroyed in reverse
    // order, so both still exist while the server, whose logger uses them, shuts down.
    std::mutex mutex;
    std::vector<std::string> log;
    WebActivityServer server{[this](std::string line) {
        std::lock_guard lock(mutex);
        log.push_back(std::move(line));
    }};
    engine::HttpClient client;
};

TEST_F(WebActivityServerTest, AnswersEachPathAsSetWhateverTheQueryAndLogsTheTarget)
{
    ASSERT_GT(server.port(), 0);
    EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(server.port()));
    server.setAnswer("/www/index.php/Web/Actinfo/list", 200, R"([{"id":1}])");

    // The query plays no part in finding this answer, but the log keeps the target as it was sent,
    // percent escapes included.
    auto response = get("/www/index.php/Web/Actinfo/list?userid=10001&name=%E5%B0%8F");
    EXPECT_TRUE(response.completed) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"([{"id":1}])");
    EXPECT_EQ(logged(),
              (std::vector<std::string>{"web: GET /www/index.php/Web/Actinfo/list?userid=10001&name=%E5%B0%8F"}));
}

TEST_F(WebActivityServerTest, AnUnknownPathIs404WithAnEmptyBody)
{
    server.setAnswer("/known", 200, "{}");
    auto response = get("/unknown");
    // `completed` means that an HTTP answer came back, whatever its status, so a 404 has it too.
    EXPECT_TRUE(response.completed) << response.error;
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(logged(), (std::vector<std::string>{"web: GET /unknown"}));
}

TEST_F(WebActivityServerTest, ALaterAnswerReplacesTheEarlierOneAndKeepsItsStatus)
{
    server.setAnswer("/a", 200, "{\"n\":1}");
    server.setAnswer("/a", 503, "{\"n\":2}");
    auto response = get("/a");
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "{\"n\":2}");
}

}  // namespace

namespace {

TEST_F(WebActivityServerTest, AnswersWithQueryPairsGoFirstForTheRequestsHoldingThem)
{
    server.setAnswer("/p", 200, "plain");
    server.setAnswer("/p?page=2", 200, "second");
    server.setAnswer("/p?page=2&name=%E5%B0%8F", 200, "second, named");
    EXPECT_EQ(get("/p?userid=1&page=2").body, "second");
    // This request also holds page=2, but the answer asking for both pairs wins. Their order and
    // the extra userid between them make no difference.
    EXPECT_EQ(get("/p?page=2&userid=1&name=%E5%B0%8F").body, "second, named");
    EXPECT_EQ(get("/p?page=3").body, "plain");
    EXPECT_EQ(get("/p").body, "plain");
}

TEST_F(WebActivityServerTest, HeldRequestsWaitUntilReleasedOldestFirstOrAllAtOnce)
{
    server.setAnswer("/held", 200, "{}");
    server.hold("/held");
    std::vector<std::string> done;
    start({"/held?n=1", "/held?n=2", "/held?n=3"}, done);
    pollUntil([&] { return server.heldCount() == 3; });
    EXPECT_TRUE(done.empty());

    // The second to arrive, whichever connection brought it.
    const std::string second = logged().at(1).substr(std::string("web: GET ").size());
    EXPECT_EQ(server.release("/held", 2), 1U);
    pollUntil([&] { return done.size() == 1; });
    EXPECT_EQ(done, (std::vector<std::string>{second}));
    EXPECT_EQ(server.release("/held", 5), 0U) << "only two are still held";

    EXPECT_EQ(server.release("/held"), 2U);
    pollUntil([&] { return done.size() == 3; });
    EXPECT_EQ(server.heldCount(), 0U);
    EXPECT_EQ(get("/held").status, 200) << "a released path is held no more";
}

TEST_F(WebActivityServerTest, AReleaseWithAQueryCountsOnlyTheHeldRequestsHoldingIt)
{
    server.setAnswer("/p", 200, "{}");
    server.hold("/p");
    std::vector<std::string> done;
    start({"/p?page=3&n=1"}, done);
    pollUntil([&] { return server.heldCount() == 1; });
    start({"/p?page=1"}, done);
    pollUntil([&] { return server.heldCount() == 2; });
    start({"/p?page=3&n=2"}, done);
    pollUntil([&] { return server.heldCount() == 3; });

    EXPECT_EQ(server.release("/p?page=3", 2), 1U);
    pollUntil([&] { return done.size() == 1; });
    EXPECT_EQ(done, (std::vector<std::string>{"/p?page=3&n=2"}));
    EXPECT_EQ(server.release("/p?page=9"), 0U);
    EXPECT_EQ(server.release("/p?page=3"), 1U);
    pollUntil([&] { return done.size() == 2; });
    EXPECT_EQ(server.heldCount(), 1U) << "page 1 is still held";
    start({"/p?page=3&n=3"}, done);
    pollUntil([&] { return server.heldCount() == 2; });
    EXPECT_EQ(server.heldCount(), 2U) << "a release with a query goes on holding the path";
    EXPECT_EQ(server.release("/p"), 2U);
    pollUntil([&] { return done.size() == 4; });
}

TEST_F(WebActivityServerTest, ServesManyRequestsInFlightWhileManyMoreAreHeld)
{
    constexpr int kEach = 128;
    server.setAnswer("/held", 200, "{}");
    server.setAnswer("/free", 200, "{}");
    server.hold("/held");
    std::vector<std::string> held;
    std::vector<std::string> free;
    std::vector<std::string> heldTargets;
    std::vector<std::string> freeTargets;
    for (int i = 0; i < kEach; ++i) {
        heldTargets.push_back("/held?n=" + std::to_string(i));
        freeTargets.push_back("/free?n=" + std::to_string(i));
    }
    start(heldTargets, held);
    pollUntil([&] { return server.heldCount() == kEach; });
    ASSERT_EQ(server.heldCount(), std::size_t{kEach});

    start(freeTargets, free);
    pollUntil([&] { return free.size() == kEach; });
    EXPECT_EQ(free.size(), std::size_t{kEach});
    EXPECT_TRUE(held.empty());

    EXPECT_EQ(server.release("/held"), std::size_t{kEach});
    pollUntil([&] { return held.size() == kEach; });
    EXPECT_EQ(held.size(), std::size_t{kEach});
}

}  // namespace
