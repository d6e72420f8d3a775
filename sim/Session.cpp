/*
 * Builds one simulated run and drives it frame by frame. The constructor resets the director,
 * wires host, web server and login server together and starts the app. A step then delivers a
 * scripted reply, steps the director, settles web requests and flushes the transcript, in that
 * order. Commands travel the other way, from the host to the login server through an observer.
 */
#include "sim/Session.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "sim/PhoneStart.h"
#include "sim/SimHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// How long a frame waits for the web server's answers before going on
// without them.
constexpr auto kWebWait = std::chrono::seconds(10);

}  // namespace

Session::Session(std::filesystem::path resourceDir, std::ostream& out, const std::optional<UpdateOffer>& update)
    : resourceDir_(std::move(resourceDir)),
      transcript_(out),
      logSink_([this](std::string_view line) { transcript_.print("log: " + std::string(line)); }),
      messages_(resourceDir_),
      web_([this](std::string line) { transcript_.post(std::move(line)); }),
      host_(std::make_shared<SimHost>(transcript_, messages_))
{
    engine::Director::reset();
    auto& director = engine::Director::get();
    // Screens name files both from the top of the tree ("src/...",
    // "res/...") and from inside res/ and src/, as on the phone.
    director.fileUtils().setSearchPaths(
        {resourceDir_.string(), (resourceDir_ / "res").string(), (resourceDir_ / "src").string()});
    director.fileUtils().setWritablePath(writable_.path().string());
    // Read back, so the host's download root and the note below use the path as the engine holds
    // it.
    const auto& writablePath = director.fileUtils().getWritablePath();

    host_->setServerUrl("www", web_.baseUrl());
    host_->setDownloadRoot(writablePath);
    host_->setSendObserver([this](int command) { login_.onSent(command); });
    host::setCurrent(host_);

    auto lobby = engine::Scene::create();
    lobby->setName("lobby");

    transcript_.note("sim: web activity server at " + web_.baseUrl() + ", writable folder " + writablePath);
    PhoneStart::run(*this, lobby, update);
}

Session::~Session()
{
    // Screens close while the host they call is still installed.
    engine::Director::reset();
    host::setCurrent(nullptr);
}

std::shared_ptr<engine::Scene> Session::runningScene() const { return engine::Director::get().getRunningScene(); }

void Session::step(double dt)
{
    // Comes before the director's step, so that a reply is in place for this same frame.
    login_.deliverNext(*host_, transcript_);
    engine::Director::get().step(dt);
    settleWebRequests();
    transcript_.flush();
}

void Session::advance(double seconds)
{
    // The 1e-9 floor keeps a rounding residue from costing an extra, almost empty frame. For 0.04
    // s the frames are 1/60, 1/60 and about 0.0067 s; zero or negative `seconds` runs none.
    for (double left = seconds; left > 1e-9; left -= kFrame) step(std::min(kFrame, left));
}

void Session::settleWebRequests()
{
    auto& http = engine::Director::get().http();
    // Requests the web server holds are waited for only once released, and
    // those given up on are not waited for again.
    const auto unsettled = [&] { return http.pending() - std::min(http.pending(), web_.heldCount()); };
    // Lowers the allowance as abandoned requests finish. With two given up and one since answered
    // it falls to 1, so a request sent in a later frame brings the count to 2 and is waited for.
    givenUp_ = std::min(givenUp_, unsettled());
    // One real-time deadline for the whole loop, not one per request.
    const auto deadline = std::chrono::steady_clock::now() + kWebWait;
    while (unsettled() > givenUp_) {
        if (std::chrono::steady_clock::now() > deadline) {
            givenUp_ = unsettled();
            transcript_.note("sim: still out after " + std::to_string(kWebWait.count()) +
                             " s, time goes on without them: " + outstandingRequests());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http.poll();
    }
    for (const auto& path : web_.takeUnscriptedPaths()) {
        transcript_.note("sim: the web server answered 404 to " + path + ": no `web " + path +
                         " STATUS JSON|@FILE` line scripts it");
    }
}

std::string Session::outstandingRequests() const
{
    auto held = web_.heldPaths();
    std::string names;
    for (const auto& url : engine::Director::get().http().pendingForLog()) {
        const auto path = url.starts_with(web_.baseUrl()) ? url.substr(web_.baseUrl().size()) : url;
        if (auto one = held.find(path); one != held.end()) {
            // Strikes out one entry per match: with `/a` held once but requested twice, the second
            // request is still named.
            held.erase(one);
            continue;
        }
        names += (names.empty() ? "GET " : ", GET ") + path;
    }
    return names;
}
