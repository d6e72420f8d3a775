#pragma once

#include "tests/support/Loopback.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A real update server on 127.0.0.1 on a free port, serving from its own
// thread: the version request at /update/Update answers with the status and
// headers set for it, and packages are served by path, whole or cut off
// after a number of bytes (the full length still announced), or trickled:
// a piece at a time with a pause between, with or without a declared size.
class LocalUpdateServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    LocalUpdateServer()
    {
        server_.Get("/update/Update", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            versionsAsked_.push_back(request.get_param_value("version"));
            rawQueries_.push_back(request.target.substr(request.target.find('?') + 1));
            response.status = versionStatus_;
            for (const auto& [name, value] : versionHeaders_) response.set_header(name, value);
        });
        server_.Get("/pkg/.*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            ++packageRequests_;
            if (const auto trickle = trickles_.find(request.path); trickle != trickles_.end()) {
                serveTrickle(trickle->second, response);
                return;
            }
            const auto found = packages_.find(request.path);
            if (found == packages_.end()) {
                response.status = 404;
                return;
            }
            auto package = found->second;
            response.set_content_provider(
                package.bytes.size(), "application/zip",
                [package](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset >= package.cutAfter) return false;
                    const std::size_t end = std::min(package.bytes.size(), package.cutAfter);
                    // Small pieces at a pace, so that the download reports
                    // several percentages.
                    const std::size_t piece = std::min<std::size_t>(end - offset, 2048);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    sink.write(package.bytes.data() + offset, piece);
                    return true;
                });
        });
        // One request a connection: a connection kept open by the client
        // would hold up the server's stop.
        server_.set_keep_alive_max_count(1);
        serving_.emplace(server_);
    }
    ~LocalUpdateServer() { stopping_ = true; }
    LocalUpdateServer(const LocalUpdateServer&) = delete;
    LocalUpdateServer& operator=(const LocalUpdateServer&) = delete;

    int port() const { return serving_->port(); }
    std::string origin() const { return serving_->origin(); }
    std::string url(const std::string& path) const { return serving_->url(path); }

    void setVersionAnswer(int status, Headers headers)
    {
        std::lock_guard lock(mutex_);
        versionStatus_ = status;
        versionHeaders_ = std::move(headers);
    }
    // The five headers of an answer that asks for `version` from `packageUrl`.
    static Headers offer(const std::string& version, const std::string& packageUrl)
    {
        return {{"isOpen", "1"},
                {"curServerVersion", version},
                {"isMaxVersion", "0"},
                {"isNeedUpdate", "1"},
                {"packgeUrl", packageUrl}};
    }
    void setPackage(const std::string& path, std::string bytes, std::size_t cutAfter = std::string::npos)
    {
        std::lock_guard lock(mutex_);
        packages_[path] = {std::move(bytes), cutAfter};
    }

    struct Trickle {
        std::size_t total = 0;     // bytes sent in all
        bool declared = true;      // the size announced, or sent in chunks without one
        std::size_t piece = 16;    // bytes a piece
        std::chrono::milliseconds pause{100};
    };
    void setTricklingPackage(const std::string& path, Trickle trickle)
    {
        std::lock_guard lock(mutex_);
        trickles_[path] = trickle;
    }

    std::vector<std::string> versionsAsked() const
    {
        std::lock_guard lock(mutex_);
        return versionsAsked_;
    }
    std::vector<std::string> rawQueries() const
    {
        std::lock_guard lock(mutex_);
        return rawQueries_;
    }
    int packageRequests() const
    {
        std::lock_guard lock(mutex_);
        return packageRequests_;
    }

private:
    void serveTrickle(const Trickle& trickle, httplib::Response& response)
    {
        auto send = [this, trickle](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= trickle.total || stopping_) {
                if (!trickle.declared) sink.done();
                return !trickle.declared;
            }
            std::this_thread::sleep_for(trickle.pause);
            const std::string piece(std::min(trickle.piece, trickle.total - offset), 'x');
            return sink.write(piece.data(), piece.size());
        };
        if (trickle.declared) {
            response.set_content_provider(trickle.total, "application/zip",
                                          [send](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              return send(offset, sink);
                                          });
        } else {
            response.set_chunked_content_provider("application/zip", send);
        }
    }

    struct Package {
        std::string bytes;
        std::size_t cutAfter = std::string::npos;
    };

    httplib::Server server_;
    mutable std::mutex mutex_;
    int versionStatus_ = 404;
    Headers versionHeaders_;
    std::vector<std::string> versionsAsked_;
    std::vector<std::string> rawQueries_;
    std::map<std::string, Package> packages_;
    std::map<std::string, Trickle> trickles_;
    std::atomic<bool> stopping_{false};
    int packageRequests_ = 0;
    // Last, so it stops serving before anything the handlers read goes.
    std::optional<LoopbackServing> serving_;
};
