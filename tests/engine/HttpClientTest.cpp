/*
 * Runs the engine's HTTP client against a small server in the same process. A request is started
 * with get() and its answer is handed over during a later poll(), so the tests poll until a
 * callback has set some local variable. The shared fetch() does this for a single request and also
 * checks that nothing is delivered twice or left pending. The cases cover plain answers, failures,
 * size and time bounds, cancelling, and callbacks that throw or use the client themselves.
 */
#include "engine/ErrorBoundary.h"
#include "engine/HttpClient.h"
#include "tests/support/Loopback.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A real server on 127.0.0.1 on a free port, serving in its own thread
// until it is destroyed.
class LocalServer {
public:
    // Registers the routes before serving starts, since the server's thread reads them from then
    // on. The handlers that capture this run on server threads, so the one member they share with
    // the test's thread, stopping_, is atomic.
    LocalServer()
    {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Custom", "value  with blanks");
            response.set_content("hello body", "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        // Bodies one byte past the client's bound, with and without a declared size.
        server_.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(engine::HttpClient::kMaxBodyBytes + 1, 'x'), "text/plain");
        });
        server_.Get("/huge-chunked", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
                // Ends the body once the bytes already sent exceed the bound. Pieces are 64 KiB,
                // so the whole may pass it by up to one piece, and no size is declared beforehand.
                if (offset > engine::HttpClient::kMaxBodyBytes || stopping_) {
                    sink.done();
                    return true;
                }
                const std::string piece(64 * 1024, 'x');
                return sink.write(piece.data(), piece.size());
            });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Up to 300 waits of 10 ms, about 3 seconds in all, looked at in small steps so that a
            // stopping server is not held up by them.
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
            response.set_content("late", "text/plain");
        });
        serving_.emplace(server_);
    }
    // Set before the members are destroyed, so handlers still looping can end while the server
    // shuts down.
    ~LocalServer() { stopping_ = true; }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return serving_->port(); }

private:
    httplib::Server server_;
    std::atomic<bool> stopping_{false};
    // Declared last and so destroyed first, while the server and the flag its handlers read still
    // exist.
    std::optional<LoopbackServing> serving_;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(server.port(), 0); }
    // Handlers set by a test capture its local variables by reference, so they must not outlive
    // it.
    void TearDown() override { engine::setUncaughtHandler({}); }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(server.port()) + path;
    }

    template <class Done>
    bool pollUntil(Done done)
    {
        // The leading :: is needed because this member hides the free function of the same name.
        return ::pollUntil([this] { client.poll(); }, done, 5s);
    }

    // Gets `address`, waits for the answer and checks it came exactly once.
    std::optional<engine::HttpResponse> fetch(const std::string& address, double timeoutSeconds = 5)
    {
        std::optional<engine::HttpResponse> answer;
        int calls = 0;
        client.get({address, timeoutSeconds}, [&](const engine::HttpResponse& response) {
            ++calls;
            answer = response;
        });
        // An empty result means that no callback came within five seconds; a failed request still
        // gives an answer, with completed false.
        if (!pollUntil([&] { return calls > 0; })) return std::nullopt;
        // A few more polls give a second delivery the chance to show up before the count is
        // checked.
        for (int i = 0; i < 5; ++i) client.poll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(client.pending(), 0u);
        return answer;
    }

    LocalServer server;
    // Goes first, closing its kept-alive connections before the server stops.
    engine::HttpClient client;
};

TEST_F(HttpClientTest, DeliversStatusBodyAndHeadersAsOnTheWire)
{
    auto answer = fetch(url("/hello"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->completed);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "hello body");
    EXPECT_EQ(answer->error, "");

    const auto& headers = answer->headers;
    auto custom = std::find_if(headers.begin(), headers.end(), [](const auto& h) { return h.first == "X-Custom"; });
    ASSERT_NE(custom, headers.end());
    // The blank after the colon is kept as part of the value, as are the two blanks inside it.
    EXPECT_EQ(custom->second, " value  with blanks");
    for (const auto& [name, value] : headers) {
        // The status line must not appear among the headers, nor the line ends at the close of a
        // value.
        EXPECT_FALSE(name.starts_with("HTTP/")) << name;
        EXPECT_FALSE(value.ends_with('\r') || value.ends_with('\n')) << name;
    }
}

TEST_F(HttpClientTest, AnErrorStatusOrARedirectIsACompletedAnswerNotFollowed)
{
    struct Case {
        const char* path;
        long status;
    };
    for (const auto& [path, status] : {Case{"/missing", 404}, Case{"/moved", 302}}) {
        SCOPED_TRACE(path);
        auto answer = fetch(url(path));
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->completed);
        EXPECT_EQ(answer->status, status);
        // Following the redirect would have fetched /hello and its body.
        EXPECT_NE(answer->body, "hello body");
    }
}

TEST_F(HttpClientTest, RefusedConnectionIsReportedNotCompleted)
{
    // A port on which nobody listens, so there is no HTTP status to report and it stays 0.
    auto answer = fetch("http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/hello");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->completed);
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error, "");
}

TEST_F(HttpClientTest, SlowAnswerTimesOut)
{
    auto started = std::chrono::steady_clock::now();
    auto answer = fetch(url("/slow"), 0.3);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->completed);
    EXPECT_EQ(answer->body, "");
    // The handler would answer after about 3 seconds, so finishing within 2 shows that the 0.3
    // second limit ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST_F(HttpClientTest, ABodyPastTheBoundEndsTheRequestNotCompleted)
{
    // With a declared size the excess can be known from the headers; in the chunked answer it
    // shows only as the bytes are counted. Both must drop what has arrived and name the size in
    // the error.
    for (const char* path : {"/huge", "/huge-chunked"}) {
        SCOPED_TRACE(path);
        auto answer = fetch(url(path));
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->completed);
        EXPECT_EQ(answer->body, "");
        EXPECT_NE(answer->error.find("larger than"), std::string::npos) << answer->error;
    }
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack)
{
    int cancelledCalls = 0;
    auto id = client.get({url("/hello")}, [&](const engine::HttpResponse&) { ++cancelledCalls; });
    // One poll first, so that the request is cancelled after the client has had a chance to begin
    // it.
    client.poll();
    client.cancel(id);
    EXPECT_EQ(client.pending(), 0u);

    ASSERT_TRUE(fetch(url("/hello")));  // time for the cancelled one to have arrived
    EXPECT_EQ(cancelledCalls, 0);
    client.cancel(id);  // unknown by now: nothing happens
}

TEST_F(HttpClientTest, ThrowingCallbackReachesTheHandlerOnceAndTheClientGoesOn)
{
    int reported = 0;
    engine::setUncaughtHandler([&](std::exception_ptr) { ++reported; });
    int calls = 0;
    client.get({url("/hello")}, [&](const engine::HttpResponse&) {
        ++calls;
        throw std::runtime_error("handler failed");
    });
    ASSERT_TRUE(pollUntil([&] { return calls > 0; }));
    // The request must be gone from the client even though its callback threw; otherwise these
    // polls would call it again.
    for (int i = 0; i < 5; ++i) client.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reported, 1);

    auto answer = fetch(url("/hello"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
}

TEST_F(HttpClientTest, CallbackMayStartAndCancelRequests)
{
    // A value the client cannot plausibly report, so a callback that never ran does not pass for
    // one that saw the right count.
    std::size_t pendingInCallback = 99;
    std::optional<engine::HttpResponse> second;
    int cancelledCalls = 0;
    // Started first and answered last: it is still waiting when the callback of /hello cancels it.
    auto other = client.get({url("/slow")}, [&](const engine::HttpResponse&) { ++cancelledCalls; });
    client.get({url("/hello")}, [&](const engine::HttpResponse&) {
        pendingInCallback = client.pending();
        client.cancel(other);
        // Adds a request while the client is delivering another, so its list of requests changes
        // in the middle of a poll.
        client.get({url("/missing")}, [&](const engine::HttpResponse& response) { second = response; });
    });
    ASSERT_TRUE(pollUntil([&] { return second.has_value(); }));
    EXPECT_EQ(pendingInCallback, 1u);  // itself already gone, the slow one still out
    EXPECT_EQ(second->status, 404);
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(HttpClientTest, AddressesOtherThanWebOnesFailOnPollNotInsideGet)
{
    for (const char* address : {"not a url at all", "file:///etc/hostname", "ftp://127.0.0.1/"}) {
        SCOPED_TRACE(address);
        bool called = false;
        engine::HttpResponse answer;
        client.get({address}, [&](const engine::HttpResponse& response) {
            called = true;
            answer = response;
        });
        // Even an address that can be refused at once is reported from a poll, so a caller's
        // callback does not run before get() has returned.
        EXPECT_FALSE(called);
        ASSERT_TRUE(pollUntil([&] { return called; }));
        EXPECT_FALSE(answer.completed);
        EXPECT_EQ(answer.body, "");
    }
}

}  // namespace
