#include "engine/PackageDownloader.h"

#include "engine/CurlHandles.h"
#include "engine/Director.h"
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "engine/PackageInstaller.h"
#include "engine/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace engine {
namespace {

constexpr long kDefaultConnectTimeoutMs = 10'000;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// An address that does not parse gives nullopt, which compares unequal to every string, so a
// malformed entry in the trusted list matches nothing.
std::optional<std::string> originOf(const std::string& address)
{
    const auto url = Url::parse(address);
    if (!url) return std::nullopt;
    return url->origin();
}

}  // namespace

std::string_view toString(PackageDownloadError error)
{
    switch (error) {
    case PackageDownloadError::Network: return "network";
    case PackageDownloadError::BadAddress: return "bad address";
    case PackageDownloadError::CreateFile: return "create file";
    case PackageDownloadError::Uncompress: return "uncompress";
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler can warn when an enumerator is added without a name.
    return "unknown";
}

struct PackageDownloader::Impl : std::enable_shared_from_this<Impl> {
    std::string url;
    std::string versionFileUrl;
    std::vector<std::string> trustedOrigins;
    PackageLimits limits;
    std::string storage;
    std::string archivePath;
    long connectTimeoutMs = kDefaultConnectTimeoutMs;
    ErrorCallback onError;
    ProgressCallback onProgress;
    SuccessCallback onSuccess;

    // True from start() until the last callback is due; cleared by the
    // owner's destructor, after which no callback is made.
    bool running = false;
    std::optional<PackageDownloadError> refused;
    int reported = -1;
    CurlMulti multi;
    CurlEasy easy;
    std::unique_ptr<std::FILE, FileCloser> file;
    std::int64_t bytesReceived = 0;
    // Tells a body over the limit from a failed disk write: onData() stops curl in both cases, and
    // curl gives CURLE_WRITE_ERROR for both.
    bool tooLarge = false;
    // curl writes its message here during the transfer, so the buffer has to live as long as the
    // easy handle.
    char errorText[CURL_ERROR_SIZE] = {};
    // Zero means that no polling is registered.
    TimerId timer = 0;

    void start()
    {
        if (running) {
            logLine("package: a download is already running");
            return;
        }
        running = true;
        reported = -1;
        refused = open();
        schedulePolling();
    }

    // Everything a transfer needs; the reason when it cannot start.
    std::optional<PackageDownloadError> open()
    {
        const auto parsed = Url::parse(url);
        if (!parsed) {
            logLine("package: not an http address: " + Url::forLog(url));
            return PackageDownloadError::BadAddress;
        }
        if (!isTrusted(parsed->origin())) {
            logLine("package: refusing " + Url::forLog(url) + ": not the version file's origin nor a trusted one");
            return PackageDownloadError::BadAddress;
        }
        PackageInstaller(storage).recover();
        file.reset(std::fopen(archivePath.c_str(), "wb"));
        if (!file) {
            logLine("package: cannot write " + archivePath);
            return PackageDownloadError::CreateFile;
        }
        multi = makeCurlMulti();
        // curl is handed the address as it was checked, rebuilt from its parts.
        easy = makeSafeGet(*parsed);
        if (!multi || !easy) return PackageDownloadError::Network;
        CURL* handle = easy.get();
        errorText[0] = '\0';
        bytesReceived = 0;
        tooLarge = false;
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
        // A server that trickles or sends without end must not hold the
        // game's start: the whole transfer is bounded in time, speed and size.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(limits.totalSeconds * 1000)));
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.minimumBytesPerSecond);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxDownloadBytes));
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onData);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) {
            easy.reset();
            return PackageDownloadError::Network;
        }
        return std::nullopt;
    }

    // Whole origins are compared for equality, and both sides come out of Url::parse, so a path in
    // a trusted entry makes no difference.
    bool isTrusted(const std::string& origin) const
    {
        if (origin == originOf(versionFileUrl)) return true;
        return std::ranges::any_of(trustedOrigins,
                                   [&](const std::string& trusted) { return origin == originOf(trusted); });
    }

    // A body without a declared size is bounded here, as it comes.
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto& self = *static_cast<Impl*>(user);
        const std::size_t bytes = size * count;
        // Compares with the room left instead of adding up first. With a limit of 100 and 90
        // received, a chunk of 10 passes and one of 11 is refused; returning 0 for it makes curl
        // abort.
        if (static_cast<std::int64_t>(bytes) > self.limits.maxDownloadBytes - self.bytesReceived) {
            self.tooLarge = true;
            return 0;
        }
        self.bytesReceived += static_cast<std::int64_t>(bytes);
        // A short count, as on a full disk, also makes curl abort, and complete() then reports
        // CreateFile.
        return std::fwrite(data, 1, bytes, self.file.get());
    }

    void schedulePolling()
    {
        auto& scheduler = Director::get().scheduler();
        // The callback needs its own id to unschedule itself, but the id exists only once
        // schedule() has returned, hence the shared box that is filled afterwards.
        auto id = std::make_shared<TimerId>(0);
        *id = scheduler.schedule(
            [weak = weak_from_this(), id](double) {
                if (auto self = weak.lock()) {
                    self->poll();
                } else {
                    Director::get().scheduler().unschedule(*id);
                }
            },
            0);
        timer = *id;
    }

    // From the director's step only.
    void poll()
    {
        // A callback may destroy the PackageDownloader and drop its reference; this one keeps the
        // members valid until poll() returns.
        auto keepAlive = shared_from_this();
        if (!running) return;
        if (refused) {
            // Copied and cleared before fail(), because the error callback may call start() again
            // and store a new refusal.
            const auto error = *refused;
            refused.reset();
            fail(error);
            return;
        }
        // Gets past the check in report() only on the first poll, when `reported` is still -1. If
        // the owner goes away in that callback, the handles are already null and must not reach
        // curl.
        if (!report(0)) return;
        int active = 0;
        curl_multi_perform(multi.get(), &active);
        if (!reportReceived()) return;
        int queued = 0;
        // There is a single transfer, so its DONE message ends the run. The result is passed by
        // value because complete() frees the handles the message belongs to.
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            if (message->msg == CURLMSG_DONE) {
                complete(message->data.result);
                return;
            }
        }
    }

    // Hands on `percent` when it is new; false once the owner let go.
    bool report(int percent)
    {
        if (percent > reported) {
            reported = percent;
            if (onProgress) runGuarded([&] { onProgress(percent); });
        }
        // Read after the callback, which may have cleared it through abandon().
        return running;
    }

    bool reportReceived()
    {
        curl_off_t received = 0;
        curl_off_t expected = -1;
        curl_easy_getinfo(easy.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // Without a known length there is no percentage: progress stays at 0 until complete()
        // reports 100.
        if (expected <= 0) return running;
        // Division rounds down: 1500 of 4000 bytes give 37, and 3999 still give 99.
        const auto percent = std::clamp<curl_off_t>(received * 100 / expected, 0, 100);
        return report(static_cast<int>(percent));
    }

    void complete(CURLcode result)
    {
        long status = 0;
        // Has to be asked before closeTransfer() frees the handle.
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Pushes out buffered bytes so that a full disk shows here; FileCloser ignores what fclose
        // returns.
        const bool written = file && std::fflush(file.get()) == 0;
        closeTransfer();
        // Comes before the write error check, since an oversized body ends in CURLE_WRITE_ERROR
        // too and would be blamed on the disk.
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            logLine("package: " + Url::forLog(url) + " is larger than " + std::to_string(limits.maxDownloadBytes) +
                    " bytes");
            fail(PackageDownloadError::Network);
            return;
        }
        if (result == CURLE_WRITE_ERROR || (result == CURLE_OK && !written)) {
            logLine("package: cannot write " + archivePath);
            fail(PackageDownloadError::CreateFile);
            return;
        }
        if (result != CURLE_OK) {
            logLine("package: download of " + Url::forLog(url) + " failed: " +
                    (errorText[0] ? errorText : curl_easy_strerror(result)));
            fail(PackageDownloadError::Network);
            return;
        }
        // curl counts an error page as a successful transfer, and redirects are not followed, so
        // both a 404 and a 302 end up here.
        if (status != 200) {
            logLine("package: " + Url::forLog(url) + " answered " + std::to_string(status));
            fail(PackageDownloadError::Network);
            return;
        }
        // Reported before the install, so an error can still follow 100.
        if (!report(100)) return removeArchive();
        const auto failure = PackageInstaller(storage, limits).install(archivePath);
        removeArchive();
        if (failure) {
            fail(*failure == PackageInstaller::Failure::Unpack ? PackageDownloadError::Uncompress
                                                               : PackageDownloadError::CreateFile);
            return;
        }
        if (!running) return;
        // Cleared before the callback, so that it may call start() for another download.
        running = false;
        if (onSuccess) runGuarded([&] { onSuccess(); });
    }

    // Tidies up before looking at `running`, and closes the file before removing it. After a
    // refusal nothing may have been opened; the steps then find nothing to do, but the timer still
    // has to go.
    void fail(PackageDownloadError error)
    {
        closeTransfer();
        removeArchive();
        if (!running) return;
        running = false;
        if (onError) runGuarded([&] { onError(error); });
    }

    // Lets go of curl, the file and the polling; the callbacks stay due.
    void closeTransfer()
    {
        // libcurl wants an easy handle taken out of its multi handle before either is cleaned up.
        // A second call finds null pointers and a zero timer, which matters because complete()
        // calls this and then fail() does so again.
        if (easy && multi) curl_multi_remove_handle(multi.get(), easy.get());
        easy.reset();
        multi.reset();
        file.reset();
        if (timer != 0) {
            Director::get().scheduler().unschedule(timer);
            timer = 0;
        }
    }

    // The result is ignored because the file may never have been created.
    void removeArchive() const { std::remove(archivePath.c_str()); }

    // The owner is gone: no more callbacks. The polling timer finds the
    // state gone and takes itself away.
    void abandon()
    {
        running = false;
        if (easy && multi) curl_multi_remove_handle(multi.get(), easy.get());
        easy.reset();
        multi.reset();
        file.reset();
        timer = 0;
        removeArchive();
    }
};

PackageDownloader::PackageDownloader(std::string packageUrl, std::string versionFileUrl, std::string storageFolder)
    : impl_(std::make_shared<Impl>())
{
    impl_->url = std::move(packageUrl);
    impl_->versionFileUrl = std::move(versionFileUrl);
    impl_->storage = std::move(storageFolder);
    // A sibling of the folder: "data/pkg" downloads to "data/pkg.download".
    impl_->archivePath = impl_->storage + ".download";
}

// Releasing impl_ is not enough, since a running poll() may still hold the state; abandon()
// silences it at once.
PackageDownloader::~PackageDownloader() { impl_->abandon(); }

// open() reads the address, so a change during a download counts from the next start().
void PackageDownloader::setPackageUrl(std::string packageUrl) { impl_->url = std::move(packageUrl); }

void PackageDownloader::setConnectionTimeout(double seconds)
{
    // An unusable value is logged and the earlier time-out stays.
    if (!std::isfinite(seconds) || seconds <= 0) {
        logLine("package: connection time-out of " + std::to_string(seconds) + " s is not a positive time");
        return;
    }
    // Rounds up, so 0.0001 s becomes 1 ms and not 0, which curl takes as its own default. The cap
    // of an hour gives 3,600,000 ms, which fits a 32-bit long.
    impl_->connectTimeoutMs = static_cast<long>(std::ceil(std::min(seconds, 3600.0) * 1000));
}

void PackageDownloader::setTrustedOrigins(std::vector<std::string> origins)
{
    impl_->trustedOrigins = std::move(origins);
}

// Set these before start(): time and speed are handed to curl there, while onData() and complete()
// read the remaining limits as they go.
void PackageDownloader::setLimits(const PackageLimits& limits) { impl_->limits = limits; }

void PackageDownloader::setErrorCallback(ErrorCallback callback) { impl_->onError = std::move(callback); }

void PackageDownloader::setProgressCallback(ProgressCallback callback) { impl_->onProgress = std::move(callback); }

void PackageDownloader::setSuccessCallback(SuccessCallback callback) { impl_->onSuccess = std::move(callback); }

void PackageDownloader::start() { impl_->start(); }

// Already true while a refusal waits for its first poll, and still true during the install; false
// inside the success and error callbacks.
bool PackageDownloader::isDownloading() const { return impl_->running; }

}  // namespace engine
