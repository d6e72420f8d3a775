#pragma once

#include "engine/Log.h"
#include "sim/LoginServer.h"
#include "sim/MessageCatalog.h"
#include "sim/TemporaryFolder.h"
#include "sim/Transcript.h"
#include "sim/UpdateOffer.h"
#include "sim/WebActivityServer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

namespace engine {
class Scene;
}
class SimHost;

// One run of the simulated host: a fresh director with the host's empty
// lobby scene, the simulated host installed and wired to the command
// channel as the game's initialisation wires it, the scripted login server,
// the local web activity server, and a fresh writable folder. It owns the
// engine's director, so only one session lives at a time.
class Session {
public:
    static constexpr double kFrame = 1.0 / 60;
    // Longest `tick` a scenario may ask for, in seconds.
    static constexpr double kLongestAdvance = 24 * 60 * 60;

    // The app starts as on a phone (sim/PhoneStart.h): through the update
    // step, switched on against the local web server when `update` is given.
    Session(std::filesystem::path resourceDir, std::ostream& out, const std::optional<UpdateOffer>& update = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Transcript& transcript() { return transcript_; }
    SimHost& host() { return *host_; }
    LoginServer& loginServer() { return login_; }
    WebActivityServer& webServer() { return web_; }
    MessageCatalog& messages() { return messages_; }
    const std::filesystem::path& resourceDir() const { return resourceDir_; }
    std::shared_ptr<engine::Scene> runningScene() const;

    // One frame: the next scripted reply, then the engine's step. A web
    // request to the local server completes within the frame that sent it,
    // as on a very fast network, unless the server holds it; the frame
    // waits up to 10 s of real time for it, then goes on without it.
    void step(double dt = kFrame);
    // Frames of 1/60 s (the last one shorter) until `seconds` have passed.
    void advance(double seconds);

private:
    void settleWebRequests();
    // The unheld requests still out, as "GET PATH, GET PATH".
    std::string outstandingRequests() const;

    std::filesystem::path resourceDir_;
    Transcript transcript_;
    engine::ScopedLogSink logSink_;
    TemporaryFolder writable_;
    MessageCatalog messages_;
    WebActivityServer web_;
    std::shared_ptr<SimHost> host_;
    LoginServer login_;
    // Unheld requests still out that the frames no longer wait for.
    std::size_t givenUp_ = 0;
};
