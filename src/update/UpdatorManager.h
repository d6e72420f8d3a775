#pragma once

#include "engine/PackageDownloader.h"
#include "src/update/Launcher.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}
class UpdateProgressView;

// The update step, run once per start before the game's initialisation:
// it asks the update server whether a newer package of resources exists,
// fetches and installs it when so, and goes on to the launcher whatever came
// of it, so the game always starts (with the package installed before, when
// anything failed). Everything happens on the engine thread.
class UpdatorManager : public std::enable_shared_from_this<UpdatorManager> {
public:
    enum class State { Prepared, Requesting, Deciding, Downloading, Launched };

    // The answer headers the step reads.
    static constexpr std::array<std::string_view, 5> Header{"isOpen", "curServerVersion", "isMaxVersion",
                                                            "isNeedUpdate", "packgeUrl"};

    // The one manager; the first call makes it and prepares the download folder.
    static std::shared_ptr<UpdatorManager> getInstanceFunc();
    // Forgets the manager; the next access makes and prepares a new one.
    static void clearInstance();

    // What the launcher runs as the game's initialisation; the start module
    // hands it over before it starts the step.
    void setGameInit(GameInitFunction gameInit) { gameInit_ = std::move(gameInit); }
    // The screen that shows the download's percentages; kept weakly.
    void setProgressUI(std::weak_ptr<UpdateProgressView> screen) { progressUI = std::move(screen); }

    // Starts the step; the outcome is the launcher's run, now or later.
    void requestVersionUrl();
    // The last step: the download folder into the search paths, then the launcher.
    void launcher();

    // --- the steps in between, each called by the one before ---
    void getCurPackgeVersion();
    void initVersionInfo(const engine::HttpResponse& response);
    void checkIsNeedUpdate();
    bool isOpen() const;
    bool isMaxVersion() const;
    bool isNeedUpdate() const;
    std::string getCurServerVersion() const;
    std::string getPackgeUrl() const;
    void startDownloadPackge();
    void initAssetsManager();
    void onError(engine::PackageDownloadError kind);
    void onProgress(int percent);
    void onSuccess();
    void saveCurVersion();

    // --- for the start module's own use ---
    static bool isSupporUpdate();
    // Deletes the download folder and prepares it again.
    void reset();
    // The next request sends the version taken when none is stored.
    void resetCurVersion();

    State state() const { return state_; }
    // The download folder: the writable path followed by its name.
    const std::string& getSavePath() const { return savePath; }

    // Only getInstanceFunc makes managers.
    class Key {
        friend class UpdatorManager;
        Key() = default;
    };
    explicit UpdatorManager(Key);

private:
    void init();
    void onVersionAnswer(const engine::HttpResponse& response);
    std::string header(std::string_view key) const;

    std::string savePath;
    std::string curPackgeVersion;
    std::optional<std::string> versionResponse;
    std::string packgeUrl;
    std::string curServerVersion;
    std::weak_ptr<UpdateProgressView> progressUI;
    std::unique_ptr<engine::PackageDownloader> assetsManager;

    GameInitFunction gameInit_;
    State state_ = State::Prepared;
};
