#include "sim/WebActivityServer.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

struct WebActivityServer::Impl {
    struct Answer {
        int status = 0;
        std::string body;
        Headers headers;
        std::string contentType = "application/json; charset=utf-8";
    };

    explicit Impl(RequestLog requestLog) : log(std::move(requestLog))
    {
        server.Get(".*",
                   [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("the web activity server found no free port on 127.0.0.1");
        thread = std::thread([this] {
            server.listen_after_bind();
            listenEnded = true;
        });
    }

    ~Impl()
    {
        // stop() only works once the accept loop runs; the socket already
        // listens, so that is a matter of moments.
        while (!server.is_running() && !listenEnded) std::this_thread::yield();
        server.stop();
        thread.join();
    }

    void answer(const httplib::Request& request, httplib::Response& response)
    {
        log("web: GET " + request.target);
        std::lock_guard lock(mutex);
        auto found = answers.find(request.path);
        if (found == answers.end()) {
            response.status = 404;
            return;
        }
        response.status = found->second.status;
        for (const auto& [name, value] : found->second.headers) response.set_header(name, value);
        response.set_content(found->second.body, found->second.contentType);
    }

    RequestLog log;
    httplib::Server server;
    int port = 0;
    std::atomic<bool> listenEnded{false};
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::thread thread;
};

WebActivityServer::WebActivityServer(RequestLog log) : impl_(std::make_unique<Impl>(std::move(log))) {}

WebActivityServer::~WebActivityServer() = default;

int WebActivityServer::port() const { return impl_->port; }

std::string WebActivityServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void WebActivityServer::setAnswer(std::string path, int status, std::string body)
{
    std::lock_guard lock(impl_->mutex);
    impl_->answers[std::move(path)] = {status, std::move(body), {}, Impl::Answer{}.contentType};
}

void WebActivityServer::setAnswer(std::string path, int status, std::string body, Headers headers,
                                  std::string contentType)
{
    std::lock_guard lock(impl_->mutex);
    impl_->answers[std::move(path)] = {status, std::move(body), std::move(headers), std::move(contentType)};
}
