#pragma once

#include "src/PromotionsLayer/web/WebEndpoint.h"
#include "src/util/protobuf/FieldTable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseLayer;
class BusyIndicator;
namespace engine {
struct HttpResponse;
}

// The one way the promotions ask the web activity server: a GET of one
// script with its query values in the endpoint's key order, answered with
// JSON. Sent requests are neither cancelled nor repeated.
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
    // Called instead of the reply handler when the owner lives but the
    // reply is not acted on (a failed transfer, a bad status or body).
    std::function<void()> onRefused;
};

// Options that show the busy indicator now, until the request completes.
Options showingBusy();

using OnReply = std::function<void(const FieldTable&)>;

// The host's base address (read anew), the path and the query, every key
// and value percent-encoded; std::nullopt (logged) when the values do not
// match the endpoint's keys.
std::optional<std::string> address(const WebEndpoint& endpoint, const std::vector<std::string>& values);

// The decoded body of a response to act on: complete, status 200 to 206,
// and a JSON array or object. Anything else is logged and gives nothing.
std::optional<FieldTable> acceptedReply(const WebEndpoint& endpoint, const engine::HttpResponse& response);

// What a request for `owner` does with its response, called at most once:
// in this order, the busy hold is let go; nothing more when `owner` has
// been cleaned up meanwhile; then `onReply` with the accepted reply (or
// `onRefused`), holding `owner` for the call.
std::function<void(const engine::HttpResponse&)> completion(BaseLayer& owner, const WebEndpoint& endpoint,
                                                           OnReply onReply, Options options);

// Sends the request for `owner`, to be completed as completion() says.
void send(BaseLayer& owner, const WebEndpoint& endpoint, std::vector<std::string> values, OnReply onReply,
          Options options = {});

}  // namespace WebActivity
