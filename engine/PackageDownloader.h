#pragma once

#include "engine/PackageLimits.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why a package did not arrive.
enum class PackageDownloadError {
    Network,     // no connection, time-out, too slow, cut off, too large, or a status other than 200
    BadAddress,  // not an http(s) address, or not from a trusted origin
    CreateFile,  // the disk refused the download or the installed files
    Uncompress,  // not a readable archive, or an entry that is refused
};

std::string_view toString(PackageDownloadError error);

// Fetches a package over HTTP into a file beside the storage folder and
// installs it there (see PackageInstaller). It works while the director
// steps: every callback comes from Director::step, on the engine thread,
// under the error boundary, never from inside start(). While it works it
// reports whole percentages from 0 to 100, each once and rising; then
// exactly one success or one error. A package comes only from the origin of
// the version file (the update server's address) or a trusted one, and
// within the limits (PackageLimits).
class PackageDownloader {
public:
    using ErrorCallback = std::function<void(PackageDownloadError)>;
    using ProgressCallback = std::function<void(int percent)>;
    using SuccessCallback = std::function<void()>;

    // `storageFolder` is the installed folder, without a trailing '/'.
    PackageDownloader(std::string packageUrl, std::string versionFileUrl, std::string storageFolder);
    // Stops a download that still runs; its callbacks are never called.
    ~PackageDownloader();
    PackageDownloader(const PackageDownloader&) = delete;
    PackageDownloader& operator=(const PackageDownloader&) = delete;

    void setPackageUrl(std::string packageUrl);
    void setConnectionTimeout(double seconds);
    // Origins ("http://host:port") a package may come from besides the
    // version file's.
    void setTrustedOrigins(std::vector<std::string> origins);
    void setLimits(const PackageLimits& limits);
    void setErrorCallback(ErrorCallback callback);
    void setProgressCallback(ProgressCallback callback);
    void setSuccessCallback(SuccessCallback callback);

    // Starts fetching; does nothing (logged) while a download runs.
    void start();
    bool isDownloading() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
