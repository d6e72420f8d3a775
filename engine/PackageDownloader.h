#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Why a package did not arrive.
enum class PackageDownloadError {
    Network,     // no connection, time-out, cut off, or a status other than 200
    BadAddress,  // not an http(s) address, or one the caller does not trust
    CreateFile,  // the disk refused the download or the installed files
    Uncompress,  // not a readable archive, or an entry that is refused
};

std::string_view toString(PackageDownloadError error);

// Fetches a package over HTTP into a file beside the storage folder and
// installs it there (see PackageInstaller). It works while the director
// steps: every callback comes from Director::step, on the engine thread,
// under the error boundary, never from inside start(). While it works it
// reports whole percentages from 0 to 100, each once and rising; then
// exactly one success or one error.
class PackageDownloader {
public:
    using ErrorCallback = std::function<void(PackageDownloadError)>;
    using ProgressCallback = std::function<void(int percent)>;
    using SuccessCallback = std::function<void()>;

    // `storageFolder` is the installed folder, without a trailing '/'.
    PackageDownloader(std::string packageUrl, std::string storageFolder);
    // Stops a download that still runs; its callbacks are never called.
    ~PackageDownloader();
    PackageDownloader(const PackageDownloader&) = delete;
    PackageDownloader& operator=(const PackageDownloader&) = delete;

    void setPackageUrl(std::string packageUrl);
    void setConnectionTimeout(double seconds);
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
