/*
 * Runs HTTP GETs on one curl multi handle without blocking the caller. A call to get() sets up a
 * Transfer, gives curl raw pointers to it and files it in the pending map under its id. Later,
 * poll() lets curl move data, which reaches the Transfer through onBody() and onHeader(); finish()
 * then takes it out of the map and calls its callback. Requests that could not start wait in a
 * queue for the next poll(). Nothing here locks, so the calls belong on one thread.
 */
#include "engine/HttpClient.h"

#include "engine/CurlHandles.h"
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "engine/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

constexpr long kDefaultTimeoutMs = 30'000;

// A total time-out of 0 would mean "wait for ever" to curl; anything that is
// not a positive time gets the default instead.
long totalTimeoutMs(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0) {
        logLine("http: time-out of " + std::to_string(seconds) + " s is not a positive time; using the default");
        return kDefaultTimeoutMs;
    }
    // Rounding up keeps a tiny time-out from becoming 0, so 0.0004 s gives 1 ms. The cap of one
    // day is applied before the cast, so a huge value cannot overflow long.
    double ms = std::ceil(seconds * 1000);
    return ms >= 24.0 * 3600 * 1000 ? 24L * 3600 * 1000 : static_cast<long>(ms);
}

// curl keeps raw pointers to this object and to its errorText, so it must not move or be freed
// while its easy handle is in use. The pending map holds it by unique_ptr, so a rehash leaves its
// address alone.
struct Transfer {
    HttpRequestId id = 0;
    std::string urlForLog;
    CurlEasy easy;
    std::function<void(const HttpResponse&)> onDone;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    bool inMulti = false;
    bool tooLarge = false;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The stored body never exceeds the limit, so this subtraction cannot wrap. With 8388600 bytes
    // held, 8 more fit and 9 are refused.
    if (bytes > HttpClient::kMaxBodyBytes - transfer.response.body.size()) {
        transfer.tooLarge = true;
        return 0;  // curl ends the transfer
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

// Called once per header line, status lines and the blank end line included.
// A new status line (after a 1xx or a redirect) starts a new header set, so
// only the last response's headers remain.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& headers = static_cast<Transfer*>(user)->response.headers;
    std::string_view line(data, size * count);
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return size * count;
    }
    // Splits at the first colon, so a value with colons of its own stays whole; the blank end line
    // has none and is skipped.
    auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        headers.emplace_back(std::string(line.substr(0, colon)), std::string(line.substr(colon + 1)));
    }
    return size * count;
}

}  // namespace

struct HttpClient::Impl {
    CurlMulti multi;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> pending;
    // Requests curl refused to start; they fail on the next poll, never
    // inside get().
    std::deque<HttpRequestId> refused;
    HttpRequestId lastId = 0;

    // Takes the transfer out of the pending set and out of curl.
    std::unique_ptr<Transfer> detach(HttpRequestId id)
    {
        auto found = pending.find(id);
        if (found == pending.end()) return nullptr;
        auto transfer = std::move(found->second);
        pending.erase(found);
        // Has to happen before the caller drops the transfer, because the easy handle goes with it
        // and the multi handle would still refer to it.
        if (transfer->inMulti) curl_multi_remove_handle(multi.get(), transfer->easy.get());
        return transfer;
    }

    // The transfer is already out of the pending map, so its callback can call get() or cancel()
    // without disturbing it.
    static void deliver(Transfer& transfer)
    {
        if (!transfer.onDone) return;
        runGuarded([&] { transfer.onDone(transfer.response); });
    }

    // Drops whatever part of the answer had arrived, so a failed response never carries half a
    // body or a status.
    static void markFailed(Transfer& transfer, std::string error)
    {
        transfer.response.completed = false;
        transfer.response.status = 0;
        transfer.response.body.clear();
        transfer.response.headers.clear();
        transfer.response.error = std::move(error);
    }

    void finish(CURL* easy, CURLcode result)
    {
        void* priv = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
        auto transfer = detach(static_cast<Transfer*>(priv)->id);
        if (!transfer) return;
        // The limit is hit in two ways: curl itself refuses a declared size that is too large,
        // while onBody() stops a body that grows past it, which curl reports as a write error. The
        // flag tells that case from other write errors.
        if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            const std::string error = "the body is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
            logLine("http: " + error);
            markFailed(*transfer, error);
        } else if (result == CURLE_OK) {
            transfer->response.completed = true;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer->response.status);
        } else {
            markFailed(*transfer, transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result));
        }
        deliver(*transfer);
    }

    void deliverRefused()
    {
        while (!refused.empty()) {
            auto id = refused.front();
            refused.pop_front();
            // A request cancelled after it was refused is no longer pending, so its id is skipped
            // here.
            if (auto transfer = detach(id)) deliver(*transfer);
        }
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>())
{
    impl_->multi = makeCurlMulti();
}

HttpClient::~HttpClient()
{
    // Runs before the members are destroyed, so each easy handle leaves the multi handle while
    // both still exist. No callback is called for what was pending.
    for (auto& [id, transfer] : impl_->pending) {
        if (transfer->inMulti) curl_multi_remove_handle(impl_->multi.get(), transfer->easy.get());
    }
}

HttpRequestId HttpClient::get(HttpRequest request, std::function<void(const HttpResponse&)> onDone)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++impl_->lastId;
    transfer->urlForLog = Url::forLog(request.url);
    transfer->onDone = std::move(onDone);
    const auto id = transfer->id;

    // curl is handed the address as it was checked, rebuilt from its parts.
    const auto url = Url::parse(request.url);
    if (url && impl_->multi) transfer->easy = makeSafeGet(*url);
    if (CURL* easy = transfer->easy.get()) {
        long timeoutMs = totalTimeoutMs(request.timeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        // Connecting is part of the total time: 3 s in total with 5 s to connect gives 3000 ms for
        // both.
        const long connectMs = std::min(timeoutMs, totalTimeoutMs(request.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        transfer->inMulti = curl_multi_add_handle(impl_->multi.get(), easy) == CURLM_OK;
    }
    if (!transfer->inMulti) {
        logLine("http: cannot start a request to " + transfer->urlForLog +
                (url ? "" : ": not an http or https address"));
        Impl::markFailed(*transfer, "request could not be started");
        impl_->refused.push_back(id);
    }
    impl_->pending.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::cancel(HttpRequestId id) { impl_->detach(id); }

std::size_t HttpClient::pending() const { return impl_->pending.size(); }

std::vector<std::string> HttpClient::pendingForLog() const
{
    std::vector<std::pair<HttpRequestId, std::string>> byId;
    for (const auto& [id, transfer] : impl_->pending) byId.emplace_back(id, transfer->urlForLog);
    std::sort(byId.begin(), byId.end());
    std::vector<std::string> urls;
    for (auto& [id, url] : byId) urls.push_back(std::move(url));
    return urls;
}

void HttpClient::poll()
{
    impl_->deliverRefused();
    if (!impl_->multi) return;
    int running = 0;
    curl_multi_perform(impl_->multi.get(), &running);
    // One message at a time: a callback may cancel a request whose message
    // is still queued, and curl then drops that message.
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Both fields are copied first because finish() removes the handle from the multi handle,
        // after which the message may no longer be read.
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        impl_->finish(easy, result);
    }
}

}  // namespace engine
