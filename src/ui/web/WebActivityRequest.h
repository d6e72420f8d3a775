#pragma once

#include "src/ui/BaseLayer.h"
#include "src/ui/web/WebEndpoint.h"
#include "src/util/protobuf/FieldTable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class BusyIndicator;
namespace engine {
struct HttpResponse;
}

// The one way a screen asks the web activity server: a GET of one script
// with its query values in the endpoint's key order, answered with JSON.
// Sent requests are neither cancelled nor repeated. The owner is checked
// once, on completion; the answer's actions take it as their own class.
//
//   WebActivity::send(*this, WebEndpoints::oneshop, {userId}, &OneRechargeLayer::onOfferReply, {},
//                     [](OneRechargeLayer& panel) { panel.requestOut_ = false; });
namespace WebActivity {

// Our own, so a request (and the busy indicator it holds) always ends.
struct Timeouts {
    double connectSeconds = 5;
    double totalSeconds = 15;
};

struct Options {
    // Held until the request completes; hidden first thing on completion
    // when this was the last hold.
    std::shared_ptr<BusyIndicator> busy;
    Timeouts timeouts;
};

// Options that show the busy indicator now, until the request completes.
Options showingBusy();

// Given the owner on completion while it lives and is not cleaned up: the
// accepted reply, or null when the reply is not acted on (a failed
// transfer, a bad status or body).
using Completion = std::function<void(BaseLayer& owner, const FieldTable* accepted)>;

// The host's base address (read anew), the path and the query, every key
// and value percent-encoded; std::nullopt (logged) when the values do not
// match the endpoint's keys.
std::optional<std::string> address(const WebEndpoint& endpoint, const std::vector<std::string>& values);

// The decoded body of a response to act on: complete, status 200 to 206,
// and a JSON array or object. Anything else is logged and gives nothing.
std::optional<FieldTable> acceptedReply(const WebEndpoint& endpoint, const engine::HttpResponse& response);

// What a request for `owner` does with its response, called at most once:
// in this order, the busy hold is let go; nothing more when `owner` has
// been cleaned up meanwhile; then `complete`, holding `owner` for the call.
std::function<void(const engine::HttpResponse&)> completion(BaseLayer& owner, const WebEndpoint& endpoint,
                                                           Completion complete, Options options);

// Sends the request for `owner`, to be completed as completion() says.
void sendFor(BaseLayer& owner, const WebEndpoint& endpoint, std::vector<std::string> values, Completion complete,
             Options options = {});

// Runs a screen's action: one that takes the screen first gets it.
template <class Action, class Screen, class... Args>
void runOnScreen(Action& action, Screen& screen, Args&&... args)
{
    if constexpr (std::is_invocable_v<Action&, Screen&, Args...>) {
        std::invoke(action, screen, std::forward<Args>(args)...);
    } else {
        std::invoke(action, std::forward<Args>(args)...);
    }
}

struct NoRefusal {
    void operator()() const {}
};

// Sends the request for `owner`: `onReply` gets the accepted reply,
// `onRefused` runs when the reply is not acted on. Each is a method of the
// owner's class, a callable taking the owner first, or one taking only the
// reply (nothing, for onRefused).
template <class Screen, class Reply, class Refused = NoRefusal>
void send(Screen& owner, const WebEndpoint& endpoint, std::vector<std::string> values, Reply onReply,
          Options options = {}, Refused onRefused = {})
{
    static_assert(std::is_base_of_v<BaseLayer, Screen>, "web requests are sent for screens");
    sendFor(
        owner, endpoint, std::move(values),
        [onReply = std::move(onReply), onRefused = std::move(onRefused)](BaseLayer& base,
                                                                          const FieldTable* accepted) mutable {
            // The owner handed to sendFor, given back.
            auto& screen = static_cast<Screen&>(base);
            if (accepted) {
                runOnScreen(onReply, screen, *accepted);
            } else {
                runOnScreen(onRefused, screen);
            }
        },
        std::move(options));
}

}  // namespace WebActivity
