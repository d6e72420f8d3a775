#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The local web activity server: real HTTP on 127.0.0.1 on a free port,
// serving each connection on a worker of its own. Each path answers what setAnswer gave it;
// any other gets 404 with an empty body. Every GET is reported to the
// request log as `web: GET TARGET`, from the server's thread, before it is
// answered. A held path keeps its requests unanswered until they are
// released, so replies can come late, out of order or after a screen closed.
class WebActivityServer {
public:
    using RequestLog = std::function<void(std::string line)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Throws std::runtime_error when no port can be had.
    explicit WebActivityServer(RequestLog log);
    ~WebActivityServer();
    WebActivityServer(const WebActivityServer&) = delete;
    WebActivityServer& operator=(const WebActivityServer&) = delete;

    int port() const;
    // http://127.0.0.1:PORT, without a trailing slash.
    std::string baseUrl() const;

    // `path` without the query, e.g. "/www/index.php/Web/Actinfo/getActList",
    // or with query pairs ("PATH?page=2"): those answer the requests whose
    // query holds every pair, before the plain path's answer.
    void setAnswer(std::string path, int status, std::string body);
    // The same with headers of its own and a body of another type (the
    // simulated update server's answers).
    void setAnswer(std::string path, int status, std::string body, Headers headers, std::string contentType);

    // From now on requests to `path` wait until released.
    void hold(std::string path);
    // Releases every request held for `target` and stops holding its path,
    // or only the `nth` still held (from 1, oldest first), holding on. A
    // target with query pairs ("PATH?page=3") counts only the held requests
    // whose query holds every pair, and the path stays held. Gives how many
    // were released.
    std::size_t release(const std::string& target, std::optional<std::size_t> nth = std::nullopt);
    // Requests waiting for a release, on every path.
    std::size_t heldCount() const;
    // The paths of the requests waiting, one entry each.
    std::multiset<std::string> heldPaths() const;
    // Paths answered 404 because no answer was set for them, each given
    // once over the server's life, in the order first asked.
    std::vector<std::string> takeUnscriptedPaths();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
