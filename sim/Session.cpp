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

// How long one frame waits for the web server before going on without it.
constexpr auto kWebWait = std::chrono::seconds(3);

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
    login_.deliverNext(*host_, transcript_);
    engine::Director::get().step(dt);
    settleWebRequests();
    transcript_.flush();
}

void Session::advance(double seconds)
{
    for (double left = seconds; left > 1e-9; left -= kFrame) step(std::min(kFrame, left));
}

void Session::settleWebRequests()
{
    auto& http = engine::Director::get().http();
    // Requests the web server holds are waited for only once released.
    const auto unsettled = [&] { return http.pending() > web_.heldCount(); };
    if (!unsettled()) {
        webStalled_ = false;
        return;
    }
    if (webStalled_) return;
    const auto deadline = std::chrono::steady_clock::now() + kWebWait;
    while (unsettled()) {
        if (std::chrono::steady_clock::now() > deadline) {
            webStalled_ = true;
            transcript_.note("sim: a web request is still out; time goes on without waiting for it");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http.poll();
    }
}
