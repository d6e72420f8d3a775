#pragma once

#include "tests/support/Loopback.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A real HTTP server on 127.0.0.1 on a free port that answers each path
// with the status and body set for it (404 for the others) and counts the
// requests per path. It serves in its own thread until destroyed.
class LocalPageServer {
public:
    LocalPageServer()
    {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            ++hits_[request.path];
            targets_[request.path].push_back(request.target);
            const auto found = pages_.find(request.path);
            if (found == pages_.end()) {
                response.status = 404;
                return;
            }
            response.status = found->second.first;
            response.set_content(found->second.second, "text/html; charset=utf-8");
        });
        // One answer a connection: an idle kept-alive connection holds a
        // server thread, so many requests at once would wait their turn.
        server_.set_keep_alive_max_count(1);
        serving_.emplace(server_);
    }
    LocalPageServer(const LocalPageServer&) = delete;
    LocalPageServer& operator=(const LocalPageServer&) = delete;

    int port() const { return serving_->port(); }
    std::string url(const std::string& path) const { return serving_->url(path); }

    void setPage(const std::string& path, int status, std::string body)
    {
        std::lock_guard lock(mutex_);
        pages_[path] = {status, std::move(body)};
    }
    int hits(const std::string& path) const
    {
        std::lock_guard lock(mutex_);
        const auto found = hits_.find(path);
        return found == hits_.end() ? 0 : found->second;
    }

    // The targets (path and query) requested of `path`, in order.
    std::vector<std::string> targets(const std::string& path) const
    {
        std::lock_guard lock(mutex_);
        const auto found = targets_.find(path);
        return found == targets_.end() ? std::vector<std::string>{} : found->second;
    }

private:
    httplib::Server server_;
    mutable std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>> pages_;
    std::map<std::string, int> hits_;
    std::map<std::string, std::vector<std::string>> targets_;
    // Last, so it stops serving before anything the handler reads goes.
    std::optional<LoopbackServing> serving_;
};
