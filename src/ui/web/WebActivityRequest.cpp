/*
 * Builds the address of a web request, sends it as a GET and turns the response into an accepted
 * table, or null, for the screen that asked. sendFor() drives the flow: address() comes first,
 * then the HTTP client gets the callback made by completion(), which passes the response through
 * acceptedReply(). The owner is held only weakly while the request is out, so a screen may go away
 * meanwhile and its callback is then dropped.
 */
#include "src/ui/web/WebActivityRequest.h"

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/PercentEncoding.h"
#include "host/Host.h"
#include "src/ui/web/BusyIndicator.h"

namespace WebActivity {
namespace {

void logRefused(const WebEndpoint& endpoint, const std::string& why)
{
    engine::logLine("web: " + std::string(endpoint.script()) + ": " + why + "; the reply is not used");
}

}  // namespace

Options showingBusy()
{
    Options options;
    options.busy = BusyIndicator::show();
    return options;
}

std::optional<std::string> address(const WebEndpoint& endpoint, const std::vector<std::string>& values)
{
    // The loop below reads keys[i] for each value, so this check also keeps it inside the key
    // array. With keys a and b and values 1 and 2 the query is "?a=1&b=2", or "?&a=1&b=2" with the
    // empty first pair.
    if (values.size() != endpoint.keyCount()) {
        engine::logLine("web: " + std::string(endpoint.script()) + " takes " + std::to_string(endpoint.keyCount()) +
                        " query values, not " + std::to_string(values.size()) + "; nothing sent");
        return std::nullopt;
    }
    std::string url = host::current().host_get_game_server_url("www");
    url += endpoint.path;
    url += endpoint.emptyFirstPair ? "?&" : "?";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) url += '&';
        url += engine::percentEncode(endpoint.keys[i]);
        url += '=';
        url += engine::percentEncode(values[i]);
    }
    return url;
}

std::optional<FieldTable> acceptedReply(const WebEndpoint& endpoint, const engine::HttpResponse& response)
{
    if (!response.completed) {
        logRefused(endpoint, "the request failed (" + response.error + ")");
        return std::nullopt;
    }
    if (response.status < 200 || response.status > 206) {
        logRefused(endpoint, "status " + std::to_string(response.status));
        return std::nullopt;
    }
    auto reply = FieldTable::parseJson(response.body);
    if (!reply || !(reply->isList() || reply->isTable())) {
        logRefused(endpoint, "the body is not a JSON array or object");
        return std::nullopt;
    }
    return reply;
}

std::function<void(const engine::HttpResponse&)> completion(BaseLayer& owner, const WebEndpoint& endpoint,
                                                           Completion complete, Options options)
{
    std::weak_ptr<BaseLayer> weakOwner = owner.self<BaseLayer>();
    // The endpoint is copied, but its path and keys are views, so the text behind them must
    // outlive the request. The lambda is mutable because it resets its own busy hold.
    return [weakOwner, endpoint, complete = std::move(complete),
            busy = std::move(options.busy)](const engine::HttpResponse& response) mutable {
        busy.reset();
        const auto protector = weakOwner.lock();
        if (!protector || protector->isCleanedUp()) return;
        const auto reply = acceptedReply(endpoint, response);
        complete(*protector, reply ? &*reply : nullptr);
    };
}

void sendFor(BaseLayer& owner, const WebEndpoint& endpoint, std::vector<std::string> values, Completion complete,
             Options options)
{
    auto url = address(endpoint, values);
    // Without an address this call's busy hold is let go on return and `complete` never runs, not
    // even with null.
    if (!url) return;
    engine::HttpRequest request;
    request.url = std::move(*url);
    request.connectTimeoutSeconds = options.timeouts.connectSeconds;
    request.timeoutSeconds = options.timeouts.totalSeconds;
    engine::Director::get().http().get(std::move(request),
                                       completion(owner, endpoint, std::move(complete), std::move(options)));
}

}  // namespace WebActivity
