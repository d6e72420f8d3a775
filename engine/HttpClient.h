#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse {
    // False when the request never got a complete answer (no connection,
    // time-out, cancelled); `status` is then 0.
    bool completed = false;
    long status = 0;
    std::string body;
    // Headers in the order received, name and value as they came on the
    // wire: the value keeps its leading blank and loses only the line end.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string error;  // curl's text when not completed
};

struct HttpRequest {
    std::string url;
    double timeoutSeconds = 30;  // total time; nothing waits for ever
    double connectTimeoutSeconds = 5;  // capped by the total time
};

using HttpRequestId = std::uint64_t;

// HTTP GET over libcurl's multi interface. A body larger than kMaxBodyBytes
// (declared or as it comes) ends the request as not completed. Transfers advance when the
// director polls; each completion is delivered exactly once, from poll(), on
// the engine thread, and its callback runs under the error boundary.
class HttpClient {
public:
    // Far above any page or reply a screen reads.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{8} << 20;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId get(HttpRequest request, std::function<void(const HttpResponse&)> onDone);
    // Drops the request; its callback is never called.
    void cancel(HttpRequestId id);
    std::size_t pending() const;
    // The pending requests' addresses as a log line shows them (no query),
    // oldest first.
    std::vector<std::string> pendingForLog() const;

    // Advances transfers without blocking and delivers finished ones.
    void poll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
