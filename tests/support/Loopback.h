#pragma once

// What tests that talk over real sockets on 127.0.0.1 share: serving a
// server from its own thread, a port where nothing listens, and waiting a
// bounded wall time for answers.

#include "engine/Director.h"

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// Serves `server` on 127.0.0.1 on a free port while alive. Make it after the
// server's handlers are set, and let it go before the server.
class LoopbackServing {
public:
    explicit LoopbackServing(httplib::Server& server) : server_(server)
    {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return;
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            listenEnded_ = true;
        });
        // stop() before the accept loop runs would leave the thread blocked.
        while (!server_.is_running() && !listenEnded_) std::this_thread::yield();
    }
    ~LoopbackServing()
    {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServing(const LoopbackServing&) = delete;
    LoopbackServing& operator=(const LoopbackServing&) = delete;

    int port() const { return port_; }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return origin() + path; }

private:
    httplib::Server& server_;
    int port_ = 0;
    std::atomic<bool> listenEnded_{false};
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens.
inline int closedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Calls `step` until `done` holds, for at most `limit` of wall time.
template <class Step, class Done>
bool pollUntil(Step step, Done done, std::chrono::milliseconds limit = std::chrono::seconds(8))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Steps the director in frames until `done` holds, within `limit`.
template <class Done>
bool stepDirectorUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(8))
{
    return pollUntil([] { engine::Director::get().step(1.0 / 60); }, done, limit);
}
