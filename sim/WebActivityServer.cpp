/*
 * Runs an HTTP server on a background thread and answers GET requests from a table that the owner
 * fills while it runs. A request is logged, parked if its path is held, then looked up:
 * query-specific answers first, the plain one after, 404 last. The answer table, the held paths
 * and the waiting requests are shared between the owner's thread and the workers, so one mutex
 * guards them. Parked workers sleep on a single condition variable until release or the destructor
 * wakes them.
 */
#include "sim/WebActivityServer.h"

#include "sim/GrowingThreadPool.h"

#include <httplib.h>
#include <sys/socket.h>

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
    QueryPairs pairs;
    std::size_t start = 0;
    // The bound is inclusive so that the loop also ends cleanly after the last pair. For
    // "a=1&b=2", length 7, start goes 0, 4, 8 and stops. An empty query makes one pass, finds an
    // empty pair and yields nothing.
    while (start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const auto pair = query.substr(start, end - start);
        if (!pair.empty()) {
            // A key without "=" is kept, with an empty value.
            const auto equals = pair.find('=');
            pairs.emplace_back(
                httplib::detail::decode_url(pair.substr(0, equals), true),
                equals == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(equals + 1), true));
        }
        start = end + 1;
    }
    return pairs;
}

// True when the request's query holds every pair.
bool holdsAll(const QueryPairs& pairs, const httplib::Params& params)
{
    // An empty pair list matches any request, which is how release() treats a target without a
    // query. If a parameter is repeated in the request, one equal value is enough.
    return std::all_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
        const auto [first, last] = params.equal_range(pair.first);
        return std::any_of(first, last, [&](const auto& param) { return param.second == pair.second; });
    });
}

// Far more than a screen keeps in flight, plus as many held.
constexpr std::size_t kMaxWorkers = 512;
// Connections waiting to be accepted. The library listens with room for
// only a handful; a screen asking for a hundred pages at once would have
// most of its connections retried after seconds.
constexpr int kListenBacklog = 1024;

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
    struct Waiting {
        httplib::Params params;
        bool released = false;
    };

    explicit Impl(RequestLog requestLog) : log(std::move(requestLog))
    {
        // The library takes ownership of the raw pointer this factory returns.
        server.new_task_queue = [] { return std::make_unique<GrowingThreadPool>(kMaxWorkers).release(); };
        // A connection closes after its answer: an idle one kept open would
        // hold a worker for nothing.
        server.set_keep_alive_max_count(1);
        server.Get(".*",
                   [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
        socket_t listening = INVALID_SOCKET;
        // Binding calls this, which is the way to get at the socket handle for the second listen
        // below. The local it writes to still exists then.
        server.set_socket_options([&listening](socket_t socket) {
            httplib::default_socket_options(socket);
            listening = socket;
        });
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("the web activity server found no free port on 127.0.0.1");
        // Listening again only widens the queue of the socket already bound.
        ::listen(listening, kListenBacklog);
        // Started last, once the handler and port are set. A failed bind has thrown before this,
        // so no running thread is left to join.
        thread = std::thread([this] {
            server.listen_after_bind();
            listenEnded = true;
        });
    }

    ~Impl()
    {
        {
            // Set under the mutex, so a worker cannot check the flag, miss the change and then
            // sleep through the notification.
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

    // Runs on a worker thread. The log callback is called with the mutex held, so it must not call
    // back into this server: the mutex is not recursive and the call would deadlock.
    void answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        // Under the lock: the log shows held requests in the order they wait.
        log("web: GET " + request.target);
        if (held.contains(request.path)) {
            // Shared between the queue and this worker: release() erases the queue's entry while
            // the worker still has to read its flag.
            auto waiting = std::make_shared<Waiting>(Waiting{request.params});
            waiters[request.path].push_back(waiting);
            // Waiting gives up the mutex, so answers can be set and other requests served
            // meanwhile. The predicate sends a worker back to sleep when the wake-up was meant for
            // another request.
            releasedCondition.wait(lock, [&] { return waiting->released || stopping; });
            if (stopping) {
                response.status = 503;
                return;
            }
            lock.unlock();
            log("web: released GET " + request.target);
            lock.lock();
        }
        // Looked up after the wait, so an answer set while the request was held is the one it
        // gets. The pointer leads into the table and holds good only while the lock is kept.
        const Answer* found = find(request);
        if (!found) {
            // The set remembers paths for good and the list gets a path on its first miss, so
            // asking again does not report it twice.
            if (unscripted.insert(request.path).second) newlyUnscripted.push_back(request.path);
            response.status = 404;
            return;
        }
        response.status = found->status;
        for (const auto& [name, value] : found->headers) response.set_header(name, value);
        response.set_content(found->body, found->contentType);
    }

    // The caller must hold the mutex. The first query entry that matches wins, and the latest set
    // stands first: with "P?a=1" set after "P?a=1&b=2", a request for a=1&b=2 gets the answer of
    // "P?a=1".
    const Answer* find(const httplib::Request& request) const
    {
        const auto path = answers.find(request.path);
        if (path == answers.end()) return nullptr;
        for (const auto& [pairs, answer] : path->second.byQuery) {
            if (holdsAll(pairs, request.params)) return &answer;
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
        // Setting the same pairs again replaces the old answer. Order counts in this comparison:
        // "a=1&b=2" and "b=2&a=1" stay two entries, of which the newer is tried first.
        std::erase_if(byQuery, [&](const auto& entry) { return entry.first == pairs; });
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
    // Paths answered 404 for want of an answer, ever and not yet taken.
    std::set<std::string> unscripted;
    std::vector<std::string> newlyUnscripted;
    std::thread thread;
};

WebActivityServer::WebActivityServer(RequestLog log) : impl_(std::make_unique<Impl>(std::move(log))) {}

WebActivityServer::~WebActivityServer() = default;

int WebActivityServer::port() const { return impl_->port; }

std::string WebActivityServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void WebActivityServer::setAnswer(std::string path, int status, std::string body)
{
    // A default-made Answer supplies the JSON content type, so that it is written down in one
    // place.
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

std::size_t WebActivityServer::release(const std::string& target, std::optional<std::size_t> nth)
{
    const auto question = target.find('?');
    const auto path = target.substr(0, question);
    const auto pairs = question == std::string::npos ? QueryPairs{} : parsePairs(target.substr(question + 1));
    std::size_t released = 0;
    {
        std::lock_guard lock(impl_->mutex);
        auto& waiting = impl_->waiters[path];
        std::size_t matching = 0;
        // Visits the queue oldest first and counts matches. With three matching requests and nth
        // 2, the first stays, the second is released and erased, and the third, counted as 3,
        // stays. An nth beyond the matches releases nothing. The counters are captured by
        // reference, so they survive copies of the predicate.
        std::erase_if(waiting, [&](const auto& request) {
            if (!holdsAll(pairs, request->params)) return false;
            ++matching;
            if (nth && matching != *nth) return false;
            request->released = true;
            ++released;
            return true;
        });
        // Lifting the hold does not depend on whether anything was waiting, so it also works
        // before a first request.
        if (!nth && question == std::string::npos) impl_->held.erase(path);
    }
    // Wakes all, because the waiting workers share one condition and each must check its own flag.
    impl_->releasedCondition.notify_all();
    return released;
}

std::vector<std::string> WebActivityServer::takeUnscriptedPaths()
{
    std::lock_guard lock(impl_->mutex);
    return std::exchange(impl_->newlyUnscripted, {});
}

std::multiset<std::string> WebActivityServer::heldPaths() const
{
    std::lock_guard lock(impl_->mutex);
    std::multiset<std::string> paths;
    // Released requests have left their queues, and a path whose queue is empty adds nothing.
    for (const auto& [path, waiting] : impl_->waiters) {
        for (std::size_t i = 0; i < waiting.size(); ++i) paths.insert(path);
    }
    return paths;
}

std::size_t WebActivityServer::heldCount() const { return heldPaths().size(); }
