// The web activity helper's completion path, with the engine's HTTP client
// played by hand as it behaves: each request is answered at most once, in
// any order, with any status and body, or dropped; panels close in between
// and inside the callbacks. What must hold: a request completes once; a
// closed panel hears nothing; the busy indicator goes off exactly once for
// each hold, when the last request sharing it is done.
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "fuzz/ByteReader.h"
#include "fuzz/FreshScene.h"
#include "fuzz/FuzzCheck.h"
#include "host/RecordingHost.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/BaseLayer.h"
#include "src/ui/web/WebActivityRequest.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Completion = std::function<void(const engine::HttpResponse&)>;

constexpr std::size_t kPanels = 3;
constexpr std::size_t kMostPending = 16;
constexpr std::size_t kNoHold = static_cast<std::size_t>(-1);
// What a callback does besides being heard: below kPanels it closes that
// panel; kSendAgain sends once more for its own panel; above, nothing.
constexpr std::size_t kSendAgain = kPanels;
constexpr std::size_t kNothing = kPanels + 1;

// One busy hold as shown, and how many requests not yet done share it.
struct Hold {
    std::weak_ptr<BusyIndicator> shown;
    int holders = 0;
};

struct Request {
    std::size_t panel = 0;
    std::size_t hold = 0;  // into holds; kNoHold when none
    bool hasOnRefused = false;
    int heard = 0;
    bool done = false;
};

class Run {
public:
    explicit Run(fuzz::ByteReader& input) : input_(input)
    {
        scene_ = fuzz::freshRunningScene();
        host_ = std::make_shared<host::RecordingHost>();
        host::setCurrent(host_);
        for (auto& panel : panels_) {
            panel = BaseLayer::create();
            scene_->addChild(panel);
        }
    }

    ~Run()
    {
        pending_.clear();
        scene_.reset();
        engine::Director::reset();
        host::setCurrent(nullptr);
    }

    void play()
    {
        while (!input_.empty()) {
            switch (input_.pick(4)) {
            case 0: send(); break;
            case 1: answer(input_.pick(kMostPending)); break;
            case 2: close(input_.pick(kPanels)); break;
            default: drop(input_.pick(kMostPending)); break;
            }
            checkBusy();
        }
        // Requests never answered are let go, as at shutdown: their holds too.
        while (!pending_.empty()) drop(0);
        checkBusy();
        for (const auto& hold : holds_) {
            if (!hold.shown.expired()) fuzz::fail("a busy hold outlives every request that shared it");
        }
    }

private:
    struct Pending {
        std::size_t request;
        Completion complete;
    };

    // Sends one to three requests for one panel; with a hold, they share it
    // as a chain started by one press does.
    void send()
    {
        const std::size_t panel = input_.pick(kPanels);
        const std::size_t count = 1 + input_.pick(3);
        const bool busy = input_.pick(2) == 1;
        WebActivity::Options shared = busy ? WebActivity::showingBusy() : WebActivity::Options{};
        const std::size_t hold = busy ? holds_.size() : kNoHold;
        if (busy) holds_.push_back({shared.busy, 0});
        for (std::size_t i = 0; i < count && pending_.size() < kMostPending; ++i) {
            const std::size_t id = requests_.size();
            requests_.push_back({panel, hold, input_.pick(2) == 1});
            const std::size_t disrupt = input_.pick(kNothing + 1);
            WebActivity::Options options;
            options.busy = shared.busy;
            if (busy) ++holds_[hold].holders;
            // A panel with no refusal handler hears only accepted replies.
            const bool hearsRefusal = requests_[id].hasOnRefused;
            pending_.push_back({id, WebActivity::completion(
                                        *panels_[panel], WebEndpoints::getdata,
                                        [this, id, disrupt, hearsRefusal](BaseLayer&, const FieldTable* accepted) {
                                            if (accepted || hearsRefusal) heard(id, disrupt);
                                        },
                                        std::move(options))});
        }
    }

    void heard(std::size_t id, std::size_t disrupt)
    {
        const Request request = requests_[id];
        if (request.done) fuzz::fail("a request was heard after it completed");
        if (++requests_[id].heard > 1) fuzz::fail("a request completed twice");
        if (panels_[request.panel]->isCleanedUp()) fuzz::fail("a closed panel heard its reply");
        if (request.hold != kNoHold && holds_[request.hold].holders == 0 && !holds_[request.hold].shown.expired()) {
            fuzz::fail("the busy indicator is still on when the last request sharing it is heard");
        }
        checkBusy();
        if (disrupt < kPanels) {
            close(disrupt);
        } else if (disrupt == kSendAgain && pending_.size() < kMostPending) {
            const std::size_t next = requests_.size();
            requests_.push_back({request.panel, kNoHold, false});
            pending_.push_back({next, WebActivity::completion(
                                          *panels_[request.panel], WebEndpoints::getdata,
                                          [this, next](BaseLayer&, const FieldTable* accepted) {
                                              if (accepted) heard(next, kNothing);
                                          },
                                          {})});
        }
    }

    engine::HttpResponse response()
    {
        static constexpr std::array<long, 8> kStatuses{200, 204, 206, 199, 207, 404, 500, 0};
        static const std::array<std::string, 7> kBodies{
            "{}", "[1]", R"({"isopen":"success"})", "not json", std::string("[1]\0<html>", 10), "", "[1] x"};
        engine::HttpResponse answer;
        answer.completed = input_.pick(4) != 0;
        const std::size_t status = input_.pick(kStatuses.size() + 1);
        answer.status = status < kStatuses.size() ? kStatuses[status] : input_.number<std::int32_t>();
        const std::size_t body = input_.pick(kBodies.size() + 1);
        answer.body = body < kBodies.size() ? kBodies[body] : input_.text();
        if (!answer.completed) answer.status = 0;
        return answer;
    }

    // Delivered once: taken off the pending list before it is called.
    void answer(std::size_t slot)
    {
        if (slot >= pending_.size()) return;
        auto [id, complete] = std::move(pending_[slot]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(slot));
        const bool panelOpen = !panels_[requests_[id].panel]->isCleanedUp();
        if (requests_[id].hold != kNoHold) --holds_[requests_[id].hold].holders;
        const auto given = response();
        complete(given);
        complete = nullptr;
        requests_[id].done = true;
        const bool mustHear = panelOpen && requests_[id].hasOnRefused;
        if (mustHear && requests_[id].heard != 1) fuzz::fail("a request for an open panel completed unheard");
        if (!panelOpen && requests_[id].heard != 0) fuzz::fail("a closed panel heard its reply");
    }

    void drop(std::size_t slot)
    {
        if (slot >= pending_.size()) return;
        const std::size_t id = pending_[slot].request;
        if (requests_[id].hold != kNoHold) --holds_[requests_[id].hold].holders;
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(slot));
        requests_[id].done = true;
        if (requests_[id].heard != 0) fuzz::fail("a dropped request was heard");
    }

    void close(std::size_t panel) { panels_[panel]->removeFromParent(); }

    // On as often as holds were shown, off once for each hold let go.
    void checkBusy() const
    {
        std::size_t on = 0;
        std::size_t off = 0;
        for (const auto& line : host_->callsNamed("host_set_wait_state")) {
            (line.ends_with(" 1") ? on : off) += 1;
        }
        std::size_t letGo = 0;
        for (const auto& hold : holds_) letGo += hold.shown.expired() ? 1 : 0;
        if (on != holds_.size()) fuzz::fail("the busy indicator was shown " + std::to_string(on) + " times for " +
                                            std::to_string(holds_.size()) + " holds");
        if (off != letGo) fuzz::fail("the busy indicator went off " + std::to_string(off) + " times for " +
                                     std::to_string(letGo) + " holds let go");
    }

    fuzz::ByteReader& input_;
    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<host::RecordingHost> host_;
    std::array<std::shared_ptr<BaseLayer>, kPanels> panels_;
    std::vector<Request> requests_;
    std::vector<Hold> holds_;
    std::vector<Pending> pending_;
};

}  // namespace

LOBBY_FUZZ_PLAY_SCRIPTS(Run)
