#include "src/update/UpdatorManager.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/PackageInstaller.h"
#include "engine/PercentEncoding.h"
#include "engine/UserDefault.h"
#include "host/Host.h"
#include "src/update/ResponseHeaders.h"
#include "src/update/UpdateConfig.h"
#include "src/update/UpdateProgressView.h"
#include "src/util/callbacks/SelfHandler.h"

#include <algorithm>

namespace {

constexpr double kVersionRequestSeconds = 10;
constexpr double kConnectionTimeoutSeconds = 3;

// Positions in UpdatorManager::Header; the two must keep the same order.
enum HeaderIndex { kIsOpen, kCurServerVersion, kIsMaxVersion, kIsNeedUpdate, kPackgeUrl };

std::shared_ptr<UpdatorManager>& instance()
{
    static std::shared_ptr<UpdatorManager> manager;
    return manager;
}

// Only such a version is stored or sent; an empty one means "none".
bool isVersionText(const std::string& version)
{
    // "1.2.0" passes and "1.2b" does not; all_of is also true for an empty text.
    return std::ranges::all_of(version, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

}  // namespace

std::shared_ptr<UpdatorManager> UpdatorManager::getInstanceFunc()
{
    auto& manager = instance();
    if (!manager) {
        manager = std::make_shared<UpdatorManager>(Key{});
        manager->init();
    }
    return manager;
}

// A later manager starts without the game initialisation and the progress screen, so both have to
// be handed over again.
void UpdatorManager::clearInstance() { instance().reset(); }

UpdatorManager::UpdatorManager(Key) {}

void UpdatorManager::init()
{
    host::current().createDownloadDir(UpdateConfig.scriptPath);
    savePath = engine::Director::get().fileUtils().getWritablePath() + UpdateConfig.scriptPath;
    engine::logLine("保存路径是: " + savePath);
    // An install cut off by a crash is put right before anything reads the folder.
    engine::PackageInstaller(savePath).recover();
    state_ = State::Prepared;
}

void UpdatorManager::requestVersionUrl()
{
    // Prepared and Launched let a request through, so the step can run again after it ended.
    if (state_ == State::Requesting || state_ == State::Deciding || state_ == State::Downloading) {
        engine::logLine("update: the update step is already running");
        return;
    }
    if (!UpdateConfig.isOpenUpdate) {
        launcher();
        return;
    }
    getCurPackgeVersion();
    state_ = State::Requesting;
    const std::string url = UpdateConfig.requestVersionUrl + engine::percentEncode(curPackgeVersion);
    engine::Director::get().http().get({url, kVersionRequestSeconds},
                                       handler(shared_from_this(), &UpdatorManager::onVersionAnswer));
}

void UpdatorManager::onVersionAnswer(const engine::HttpResponse& response)
{
    if (!response.completed || response.status != 200) {
        engine::logLine("update: no update answer (" +
                        (response.completed ? "status " + std::to_string(response.status) : response.error) +
                        "); starting with the installed package");
        launcher();
        return;
    }
    initVersionInfo(response);
    checkIsNeedUpdate();
}

void UpdatorManager::getCurPackgeVersion()
{
    std::string stored =
        engine::Director::get().userDefault().getStringForKey(UpdateConfig.versionUserDefaultKey);
    if (!isVersionText(stored)) {
        engine::logLine("update: the stored version is not digits and dots; taking " + UpdateConfig.curVersion);
        stored.clear();
    }
    curPackgeVersion = stored.empty() ? UpdateConfig.curVersion : stored;
}

void UpdatorManager::initVersionInfo(const engine::HttpResponse& response)
{
    // Must come before the two getters below, which search this text.
    versionResponse = responseHeaderText(response.headers);
    packgeUrl = getPackgeUrl();
    curServerVersion = getCurServerVersion();
}

std::string UpdatorManager::header(std::string_view key) const { return getResponseHeaderByKey(versionResponse, key); }

bool UpdatorManager::isOpen() const { return header(Header[kIsOpen]) == "1"; }

bool UpdatorManager::isMaxVersion() const { return header(Header[kIsMaxVersion]) == "1"; }

bool UpdatorManager::isNeedUpdate() const { return header(Header[kIsNeedUpdate]) == "1"; }

std::string UpdatorManager::getCurServerVersion() const { return header(Header[kCurServerVersion]); }

std::string UpdatorManager::getPackgeUrl() const { return header(Header[kPackgeUrl]); }

// With isOpen 1, isMaxVersion 0 and isNeedUpdate 1 the download starts. A missing header does not
// read as "1": without isOpen or isNeedUpdate the game starts, without isMaxVersion the version
// counts as not major.
void UpdatorManager::checkIsNeedUpdate()
{
    state_ = State::Deciding;
    // A major version is not installed here, whatever else the answer says.
    if (isOpen() && !isMaxVersion() && isNeedUpdate()) {
        startDownloadPackge();
    } else {
        launcher();
    }
}

void UpdatorManager::startDownloadPackge()
{
    // Checked before the download, because onSuccess stores this text and a later request sends
    // it.
    if (!isVersionText(curServerVersion)) {
        engine::logLine("update: the server's version is not digits and dots; not downloading");
        launcher();
        return;
    }
    state_ = State::Downloading;
    if (!assetsManager) initAssetsManager();
    // Repeated for a downloader kept from an earlier run, which was built with that run's address.
    assetsManager->setPackageUrl(packgeUrl);
    assetsManager->start();
}

void UpdatorManager::initAssetsManager()
{
    auto self = shared_from_this();
    assetsManager =
        std::make_unique<engine::PackageDownloader>(packgeUrl, UpdateConfig.requestVersionUrl, savePath);
    assetsManager->setTrustedOrigins(UpdateConfig.packageOrigins);
    assetsManager->setErrorCallback(handler(self, &UpdatorManager::onError));
    assetsManager->setProgressCallback(handler(self, &UpdatorManager::onProgress));
    assetsManager->setSuccessCallback(handler(self, &UpdatorManager::onSuccess));
    assetsManager->setConnectionTimeout(kConnectionTimeoutSeconds);
}

void UpdatorManager::onError(engine::PackageDownloadError kind)
{
    engine::logLine("update: download failed (" + std::string(engine::toString(kind)) +
                    "); starting with the installed package");
    launcher();
}

void UpdatorManager::onProgress(int percent)
{
    // When the screen is gone the percentage is dropped and the download goes on.
    if (auto screen = progressUI.lock()) screen->setPercentage(percent);
}

void UpdatorManager::onSuccess()
{
    engine::logLine("update: installed package " + curServerVersion);
    // Stored before the launch, so the version is kept even if the game's initialisation throws.
    saveCurVersion();
    launcher();
}

void UpdatorManager::saveCurVersion()
{
    if (!isVersionText(curServerVersion)) return;
    engine::Director::get().userDefault().setStringForKey(UpdateConfig.versionUserDefaultKey, curServerVersion);
}

void UpdatorManager::launcher()
{
    auto& host = host::current();
    // The paths come first, so the game's initialisation can already find the downloaded resources
    // and scripts.
    host.add_res_search_path(savePath);
    host.add_script_search_path(savePath);
    // Set before load, which throws when the initialisation fails; the state then reads Launched
    // all the same.
    state_ = State::Launched;
    // Once a process: a new manager does not launch again.
    Launcher::shared().load(gameInit_);
}

bool UpdatorManager::isSupporUpdate()
{
#if defined(__APPLE__) || defined(_WIN32) || defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

void UpdatorManager::reset()
{
    host::current().deleteDownloadDir(savePath);
    // init also puts the state back to Prepared, which lifts the guard in requestVersionUrl.
    init();
}

void UpdatorManager::resetCurVersion()
{
    engine::Director::get().userDefault().setStringForKey(UpdateConfig.versionUserDefaultKey, "");
}
