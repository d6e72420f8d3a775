/*
 * Runs an HTTP server whose answers the rest of the program can set while it is running. A request
 * is logged, waits if its path is held, and then looks up its answer, so an answer set during the
 * wait is the one sent. The public methods that change or count this state share one mutex with
 * the request handlers. One condition variable wakes held requests, both for a release and for
 * shutdown.
 */
#include "sim/WebActivityServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// "a=1&b=2" as pairs, each side decoded as the server decodes a query.
QueryPairs parsePairs(const std::string& query)
{
    // For example, "a=1&&b" gives {a, 1} and {b, ""}: empty pieces are skipped, and a name without
    // '=' gets an empty value.
    QueryPairs pairs;
    std::size_t start = 0;
    // At the end of the text, end is query.size(), so start becomes size + 1 and the loop stops;
    // an empty query makes one pass and adds nothing.
    while (start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const auto pair = query.substr(start, end - start);
        if (!pair.empty()) {
            const auto equals = pair.find('=');
            pairs.emplace_back(
                httplib::detail::decode_url(pair.substr(0, equals), true),
                equals == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(equals + 1), true));
        }
        start = end + 1;
    }
    return pairs;
}

}  // namespace

struct WebActivityServer::Impl {
    struct Answer {
        int status = 0;
        std::string body;
        Headers headers;
        std::string contentType = "application/json; charset=utf-8";
    };
    struct PathAnswers {
        std::optional<Answer> plain;
        std::vector<std::pair<QueryPairs, Answer>> byQuery;  // latest first
    };
    // One held request's own flag, shared by its handler and the waiters queue. The handler's copy
    // keeps it alive after release takes it out of the queue.
    struct Waiting {
        bool released = false;
    };

    explicit Impl(RequestLog requestLog) : log(std::move(requestLog))
    {
        server.Get(".*",
                   [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
        // Binding happens in the constructor, before the thread starts, so port() and baseUrl()
        // are valid as soon as the object exists.
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("the web activity server found no free port on 127.0.0.1");
        thread = std::thread([this] {
            server.listen_after_bind();
            // Tells the destructor not to wait for an accept loop that has already ended.
            listenEnded = true;
        });
    }

    ~Impl()
    {
        {
            // Set under the mutex, so a handler cannot check the flag, miss the change and then
            // sleep through the notification. Held handlers must wake before the join below,
            // because the server's thread waits for its handlers to finish.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        releasedCondition.notify_all();
        // stop() only works once the accept loop runs; the socket already
        // listens, so that is a matter of moments.
        while (!server.is_running() && !listenEnded) std::this_thread::yield();
        server.stop();
        thread.join();
    }

    void answer(const httplib::Request& request, httplib::Response& response)
    {
        // The log callback below runs with this mutex held, so it must not call setAnswer, hold,
        // release or heldCount: the mutex is not recursive and the call would deadlock.
        std::unique_lock lock(mutex);
        // Under the lock: the log shows held requests in the order they wait.
        log("web: GET " + request.target);
        if (held.contains(request.path)) {
            auto waiting = std::make_shared<Waiting>();
            waiters[request.path].push_back(waiting);
            // Each release wakes the waiting handlers of all paths; the predicate sends those not
            // meant back to sleep.
            releasedCondition.wait(lock, [&] { return waiting->released || stopping; });
            if (stopping) {
                response.status = 503;
                return;
            }
            lock.unlock();
            log("web: released GET " + request.target);
            lock.lock();
        }
        // The pointer leads into the answers map, so the lock stays held until the status, headers
        // and body have been copied into the response.
        const Answer* found = find(request);
        if (!found) {
            response.status = 404;
            return;
        }
        response.status = found->status;
        for (const auto& [name, value] : found->headers) response.set_header(name, value);
        response.set_content(found->body, found->contentType);
    }

    const Answer* find(const httplib::Request& request) const
    {
        const auto path = answers.find(request.path);
        if (path == answers.end()) return nullptr;
        for (const auto& [pairs, answer] : path->second.byQuery) {
            // Every stored pair must occur in the request, and extra parameters do not matter:
            // "page=2" matches "?page=2&size=10" but not "?page=3". A parameter may be repeated,
            // so any one of its values will do.
            const bool holdsAll = std::all_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
                const auto [first, last] = request.params.equal_range(pair.first);
                return std::any_of(first, last, [&](const auto& param) { return param.second == pair.second; });
            });
            if (holdsAll) return &answer;
        }
        return path->second.plain ? &*path->second.plain : nullptr;
    }

    void set(std::string path, Answer answer)
    {
        std::lock_guard lock(mutex);
        const auto question = path.find('?');
        if (question == std::string::npos) {
            answers[path].plain = std::move(answer);
            return;
        }
        auto& byQuery = answers[path.substr(0, question)].byQuery;
        auto pairs = parsePairs(path.substr(question + 1));
        // An answer for the same pairs replaces the old one. Pairs are compared in order, so
        // "a=1&b=2" and "b=2&a=1" are separate entries.
        std::erase_if(byQuery, [&](const auto& entry) { return entry.first == pairs; });
        // New entries go to the front, so when several match a request the latest set wins.
        byQuery.insert(byQuery.begin(), {std::move(pairs), std::move(answer)});
    }

    RequestLog log;
    httplib::Server server;
    int port = 0;
    std::atomic<bool> listenEnded{false};
    mutable std::mutex mutex;
    std::condition_variable releasedCondition;
    bool stopping = false;
    std::map<std::string, PathAnswers> answers;
    std::set<std::string> held;
    std::map<std::string, std::deque<std::shared_ptr<Waiting>>> waiters;
    std::thread thread;
};

WebActivityServer::WebActivityServer(RequestLog log) : impl_(std::make_unique<Impl>(std::move(log))) {}

WebActivityServer::~WebActivityServer() = default;

int WebActivityServer::port() const { return impl_->port; }

std::string WebActivityServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void WebActivityServer::setAnswer(std::string path, int status, std::string body)
{
    // A default-made Answer supplies the JSON content type, which keeps that default in one place.
    impl_->set(std::move(path), {status, std::move(body), {}, Impl::Answer{}.contentType});
}

void WebActivityServer::setAnswer(std::string path, int status, std::string body, Headers headers,
                                  std::string contentType)
{
    impl_->set(std::move(path), {status, std::move(body), std::move(headers), std::move(contentType)});
}

void WebActivityServer::hold(std::string path)
{
    std::lock_guard lock(impl_->mutex);
    impl_->held.insert(std::move(path));
}

std::size_t WebActivityServer::release(const std::string& path, std::optional<std::size_t> nth)
{
    std::size_t released = 0;
    {
        std::lock_guard lock(impl_->mutex);
        auto& waiting = impl_->waiters[path];
        if (nth) {
            if (*nth >= 1 && *nth <= waiting.size()) {
                // Positions count what is still waiting: after releasing 2 of three requests, the
                // former third becomes 2. Zero or a number past the end releases nothing.
                waiting[*nth - 1]->released = true;
                waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(*nth - 1));
                released = 1;
            }
        } else {
            for (const auto& request : waiting) request->released = true;
            released = waiting.size();
            waiting.clear();
            // Taken out under the same lock as the queue is emptied, so no request can slip in
            // between and be left waiting.
            impl_->held.erase(path);
        }
    }
    impl_->releasedCondition.notify_all();
    return released;
}

std::size_t WebActivityServer::heldCount() const
{
    std::lock_guard lock(impl_->mutex);
    std::size_t count = 0;
    for (const auto& [path, waiting] : impl_->waiters) count += waiting.size();
    return count;
}
