#pragma once

#include "engine/Director.h"
#include "engine/ErrorBoundary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sim/TemporaryFolder.h"
#include "src/update/Launcher.h"
#include "src/update/UpdateConfig.h"
#include "src/update/UpdatorManager.h"
#include "tests/support/SystemTest.h"
#include "tests/update/LocalUpdateServer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A system test with a writable folder of its own (which the host's
// download folders also go in), the shipped update configuration and a
// fresh update manager; the log is kept in `logged`.
class UpdateTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        auto& files = engine::Director::get().fileUtils();
        files.setWritablePath(writable);
        files.setSearchPaths({LOBBY_RESOURCE_DIR});
        host->setDownloadRoot(writable);
        UpdateConfig = UpdateConfigTable{};
        UpdatorManager::clearInstance();
        Launcher::shared().startAnew();
    }

    void TearDown() override
    {
        UpdatorManager::clearInstance();
        UpdateConfig = UpdateConfigTable{};
        engine::setUncaughtHandler(nullptr);
        SystemTest::TearDown();
    }

    // The manager, with a game initialisation that counts its runs.
    std::shared_ptr<UpdatorManager> manager()
    {
        auto updator = UpdatorManager::getInstanceFunc();
        updator->setGameInit([this] { ++gameInitRuns; });
        return updator;
    }

    static void turnOnAgainst(const LocalUpdateServer& server)
    {
        UpdateConfig.isOpenUpdate = true;
        UpdateConfig.requestVersionUrl = server.url("/update/Update?version=");
    }

    // Runs the step until it has gone on to the launcher.
    bool runStep()
    {
        auto updator = manager();
        updator->requestVersionUrl();
        return stepDirectorUntil([&] { return updator->state() == UpdatorManager::State::Launched; });
    }

    static std::optional<std::string> storedVersion()
    {
        return engine::Director::get().userDefault().getString("game_version");
    }
    static void storeVersion(const std::string& version)
    {
        engine::Director::get().userDefault().setStringForKey("game_version", version);
    }

    std::string installedPath(const std::string& name) const { return writable + "MORVELTIDE/" + name; }
    std::optional<std::string> installedFile(const std::string& name) const
    {
        return engine::FileUtils::readFile(installedPath(name));
    }
    // A package as installed before the test: one file and its version.
    void installPackage(const std::string& name, const std::string& contents, const std::string& version) const
    {
        std::filesystem::create_directories(std::filesystem::path(installedPath(name)).parent_path());
        ASSERT_TRUE(engine::FileUtils::writeFileAtomically(contents, installedPath(name)));
        storeVersion(version);
    }

    bool loggedContaining(std::string_view part) const
    {
        for (const auto& line : logged) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    TemporaryFolder folder;
    const std::string writable = folder.path().string() + "/";
    int gameInitRuns = 0;
    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};
