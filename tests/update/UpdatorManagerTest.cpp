/*
 * Tests the update step end to end against local servers: the version request, the decision taken
 * from the reply's headers, the package download, the installation, the stored version and the
 * launch. Tests of the whole step call runStep(), which drives the director until the manager
 * reports Launched, and then look at files, version and host calls. The installed files and the
 * stored version must agree, so both change after a complete install and neither changes
 * otherwise. The launcher outlives the managers, which is why a new manager does not start the
 * game a second time.
 */
#include "src/update/UpdatorManager.h"

#include "engine/FileUtils.h"
#include "src/update/UpdateProgressView.h"
#include "tests/update/PackageArchive.h"
#include "tests/update/UpdateFixture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the percentages in the order they arrive, so that a test can judge the whole sequence and
// not just the final value.
class RecordingProgressView : public UpdateProgressView {
public:
    void setPercentage(int percent) override { percentages.push_back(percent); }
    std::vector<int> percentages;
};

class UpdatorManagerTest : public UpdateTest {};

TEST_F(UpdatorManagerTest, SwitchOffRequestsNothingButPreparesTheFolderAndLaunches)
{
    LocalUpdateServer server;
    // The address is set but the switch is left at its default, so a server that hears nothing
    // shows that the switch alone holds the request back.
    UpdateConfig.requestVersionUrl = server.url("/update/Update?version=");
    auto updator = manager();
    // These checks come before requestVersionUrl(): obtaining the manager is enough to prepare the
    // folder and log its path.
    EXPECT_EQ(updator->getSavePath(), writable + "MORVELTIDE");
    EXPECT_TRUE(loggedContaining("保存路径是: " + writable + "MORVELTIDE"));
    EXPECT_TRUE(std::filesystem::is_directory(writable + "MORVELTIDE"));

    updator->requestVersionUrl();
    EXPECT_EQ(updator->state(), UpdatorManager::State::Launched) << "at once, without a request";
    // The host is given the bare folder name here, while the search paths carry the full path
    // below the writable folder.
    EXPECT_THAT(host->callsNamed("createDownloadDir"), ElementsAre("createDownloadDir \"MORVELTIDE\""));
    EXPECT_THAT(host->resSearchPaths(), ElementsAre(writable + "MORVELTIDE"));
    EXPECT_THAT(host->scriptSearchPaths(), ElementsAre(writable + "MORVELTIDE"));
    EXPECT_EQ(gameInitRuns, 1);
    // Leaves time for a stray request to arrive before the server is asked what it received.
    advance(0.5);
    EXPECT_THAT(server.versionsAsked(), IsEmpty());

    updator->launcher();
    EXPECT_EQ(gameInitRuns, 1) << "reaching the launcher twice launches once";
}

// Every way the step can end without installing: the installed package and
// its version stay as they were, and the game still starts.
struct KeptCase {
    const char* name;
    int status;
    LocalUpdateServer::Headers headers;
    std::string package;  // served at /pkg/p.zip; empty: nothing served
    // Number of package bytes served before the transfer breaks off; npos serves the whole
    // package.
    std::size_t cutAfter = std::string::npos;
    // When false, the version request goes to a closed loopback port instead of the server.
    bool reachable = true;
    int downloads = 0;  // requests of the package expected
};

std::string goodPackage()
{
    // The text "new" tells this package from the "old" file installed beforehand. The noise gives
    // the archive some bulk, so that a cut at half its size loses real content.
    return PackageArchive().file("res/a.txt", "new").file("res/more.txt", PackageArchive::noise(8000)).bytes();
}

// Each case departs from a working update (status 200, an offer of 1.0.1, a complete package) in
// one respect, so that respect must be what stops it. The cases with a download count of 1 can be
// refused only once the package has been requested; the others must end before that.
std::vector<KeptCase> keptCases()
{
    const auto offer = [](std::string version = "1.0.1", std::string url = "/pkg/p.zip") {
        return LocalUpdateServer::offer(version, url);
    };
    // Replaces the value of a header that is already present; a name that is not found changes
    // nothing. The headers are taken by value, so each case gets its own copy.
    auto with = [](LocalUpdateServer::Headers headers, const std::string& name, const std::string& value) {
        for (auto& [header, old] : headers) {
            if (header == name) old = value;
        }
        return headers;
    };
    const std::string package = goodPackage();
    // EntryWithDotDot and LinkEntry put an ordinary res/a.txt before the refused entry. If entries
    // went straight into the installed folder, that file would read "new" afterwards, so these
    // cases also show that one bad entry rejects the whole package.
    return {
        {"Status404", 404, offer(), package},
        {"NoConnection", 200, offer(), package, std::string::npos, false},
        {"IsOpenNot1", 200, with(offer(), "isOpen", "0"), package},
        {"IsMaxVersion1", 200, with(offer(), "isMaxVersion", "1"), package},
        {"IsNeedUpdateNot1", 200, with(offer(), "isNeedUpdate", "0"), package},
        {"NoHeadersAtAll", 200, {}, package},
        {"PackageFromAnotherOrigin", 200, offer("1.0.1", "http://elsewhere.example/pkg/p.zip"), package},
        {"ServerVersionNotDigitsAndDots", 200, offer("1.0.1;x"), package},
        {"PackageMissing", 200, offer(), "", std::string::npos, true, 1},
        {"CutOffHalfway", 200, offer(), package, package.size() / 2, true, 1},
        {"EntryWithDotDot", 200, offer(), PackageArchive().file("res/a.txt", "new").file("../evil.txt", "x").bytes(),
         std::string::npos, true, 1},
        {"AbsoluteEntry", 200, offer(), PackageArchive().file("/tmp/evil.txt", "x").bytes(), std::string::npos, true,
         1},
        {"LinkEntry", 200, offer(), PackageArchive().file("res/a.txt", "new").link("res/b", "/etc/passwd").bytes(),
         std::string::npos, true, 1},
        {"NotAnArchive", 200, offer(), "this is not a zip", std::string::npos, true, 1},
    };
}

class KeptPackageTest : public UpdatorManagerTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptPackageTest, LeavesTheInstalledPackageAndVersionAndLaunches)
{
    const auto& kept = GetParam();
    LocalUpdateServer server;
    auto headers = kept.headers;
    // The cases are built before any server exists and so hold only a path such as /pkg/p.zip,
    // which is completed here. A full address, as in PackageFromAnotherOrigin, is left alone.
    for (auto& [name, value] : headers) {
        if (name == "packgeUrl" && value.starts_with('/')) value = server.url(value);
    }
    server.setVersionAnswer(kept.status, headers);
    // With an empty package the path is not served at all, yet the request for it still counts,
    // which is why PackageMissing expects one download.
    if (!kept.package.empty()) server.setPackage("/pkg/p.zip", kept.package, kept.cutAfter);
    turnOnAgainst(server);
    // This has to follow turnOnAgainst(), which would otherwise overwrite the address again.
    if (!kept.reachable) {
        UpdateConfig.requestVersionUrl =
            "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/update/Update?version=";
    }
    installPackage("res/a.txt", "old", "1.0.0");

    ASSERT_TRUE(runStep());
    EXPECT_EQ(gameInitRuns, 1);
    EXPECT_EQ(server.packageRequests(), kept.downloads);
    EXPECT_EQ(installedFile("res/a.txt"), "old");
    EXPECT_EQ(storedVersion(), "1.0.0");
    // The kept folder is still handed to the host, so the game starts with the old package's
    // files.
    EXPECT_THAT(host->resSearchPaths(), ElementsAre(writable + "MORVELTIDE"));
    // An entry named ../evil.txt would land here whether it was unpacked in the installed folder
    // or in the staging folder, since both lie directly in the writable folder.
    EXPECT_FALSE(std::filesystem::exists(writable + "evil.txt"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/evil.txt"));
    for (const char* leftover : {"MORVELTIDE.staging", "MORVELTIDE.old", "MORVELTIDE.download"}) {
        EXPECT_FALSE(std::filesystem::exists(writable + leftover)) << leftover;
    }
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Update, KeptPackageTest, ::testing::ValuesIn(keptCases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(UpdatorManagerTest, DownloadInstallsThePackageStoresItsVersionAndTheNextStartSendsIt)
{
    LocalUpdateServer server;
    server.setVersionAnswer(200, LocalUpdateServer::offer("1.0.1", server.url("/pkg/p.zip")));
    const std::string big = PackageArchive::noise(20000);
    server.setPackage("/pkg/p.zip",
                      PackageArchive().folder("res/update/").file("res/update/hello.txt", "new").file("big.bin", big).bytes());
    turnOnAgainst(server);
    installPackage("res/keep.txt", "kept", "");
    auto view = std::make_shared<RecordingProgressView>();
    // runStep() calls manager() again and gets the same instance, so a view attached now stays
    // attached for the step.
    manager()->setProgressUI(view);

    ASSERT_TRUE(runStep());
    // The version stored above is empty, and an empty version is sent as 0.0.0.
    EXPECT_THAT(server.versionsAsked(), ElementsAre("0.0.0"));
    EXPECT_EQ(installedFile("res/update/hello.txt"), "new");
    EXPECT_EQ(installedFile("big.bin"), big);
    EXPECT_EQ(installedFile("res/keep.txt"), "kept") << "a package adds to what is installed";
    EXPECT_EQ(storedVersion(), "1.0.1");
    // The package's files now come first through the search paths.
    EXPECT_EQ(engine::Director::get().fileUtils().getStringFromFile("res/update/hello.txt"), "new");

    const auto& seen = view->percentages;
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100);
    // adjacent_find stops at the first pair whose left value is not smaller than the right: 0, 40,
    // 40, 100 would stop at the two 40s. Reaching the end therefore means strictly rising values.
    EXPECT_TRUE(std::ranges::adjacent_find(seen, std::greater_equal<>()) == seen.end())
        << "each percentage once, rising";

    // The next start sends the stored version; the server then has nothing newer.
    server.setVersionAnswer(200, {{"isOpen", "1"}, {"isNeedUpdate", "0"}});
    // A new manager plays the part of a restart; the version survives because it is kept in the
    // user defaults and not in the manager.
    UpdatorManager::clearInstance();
    ASSERT_TRUE(runStep());
    EXPECT_THAT(server.versionsAsked(), ElementsAre("0.0.0", "1.0.1"));
    EXPECT_EQ(server.packageRequests(), 1);
}

TEST_F(UpdatorManagerTest, APackageFromAConfiguredOriginIsTaken)
{
    LocalUpdateServer server;
    LocalUpdateServer mirror;
    mirror.setPackage("/pkg/p.zip", goodPackage());
    server.setVersionAnswer(200, LocalUpdateServer::offer("2.0", mirror.url("/pkg/p.zip")));
    turnOnAgainst(server);
    // The mirror's address differs from the version server's, so without this entry its package
    // would be refused, as in the PackageFromAnotherOrigin case.
    UpdateConfig.packageOrigins = {mirror.origin()};

    ASSERT_TRUE(runStep());
    EXPECT_EQ(mirror.packageRequests(), 1);
    EXPECT_EQ(installedFile("res/a.txt"), "new");
    EXPECT_EQ(storedVersion(), "2.0");
}

TEST_F(UpdatorManagerTest, APackageAddressReadTwoWaysIsNeitherFetchedNorInstalled)
{
    LocalUpdateServer server;
    LocalUpdateServer other;
    // The other server holds a good package, so following the address there would lead to an
    // install that the checks below notice.
    other.setPackage("/pkg/p.zip", goodPackage());
    const std::string otherHostAndPort = other.origin().substr(std::string("http://").size());
    // The trusted origin before the backslash, another host after the "@".
    const std::string address = server.origin() + "\\@" + otherHostAndPort + "/pkg/p.zip";
    server.setVersionAnswer(200, LocalUpdateServer::offer("1.0.1", address));
    turnOnAgainst(server);
    installPackage("res/a.txt", "old", "1.0.0");

    ASSERT_TRUE(runStep());
    // Both counts must be zero: the address is dropped altogether instead of being settled in
    // favour of one reading.
    EXPECT_EQ(other.packageRequests(), 0);
    EXPECT_EQ(server.packageRequests(), 0);
    EXPECT_EQ(installedFile("res/a.txt"), "old");
    EXPECT_EQ(storedVersion(), "1.0.0");
    EXPECT_EQ(gameInitRuns, 1);
}

TEST_F(UpdatorManagerTest, TheLauncherLaunchesOnceAProcessWhateverTheManager)
{
    // The update switch is off here, so both runs go straight to the launcher. The fixture's
    // startAnew() makes the launcher ready again for each test.
    ASSERT_TRUE(runStep());
    UpdatorManager::clearInstance();
    ASSERT_TRUE(runStep());
    EXPECT_EQ(gameInitRuns, 1);
}

TEST_F(UpdatorManagerTest, AStoredVersionThatIsNotDigitsAndDotsIsNotSent)
{
    LocalUpdateServer server;
    turnOnAgainst(server);
    // Sent as it stands, this value would add a second parameter to the query. The raw query is
    // compared because it would show any such addition.
    storeVersion("1.0&isOpen=1");
    ASSERT_TRUE(runStep());
    EXPECT_THAT(server.rawQueries(), ElementsAre("version=0.0.0"));
}

TEST_F(UpdatorManagerTest, AnInstallCutOffWhileSwappingIsPutRightAtTheNextStart)
{
    // A crash after the installed folder was moved aside, before the new
    // one took its place: the host then makes an empty folder.
    installPackage("res/a.txt", "old", "1.0.0");
    std::filesystem::rename(writable + "MORVELTIDE", writable + "MORVELTIDE.old");
    std::filesystem::create_directories(writable + "MORVELTIDE.staging/res");

    // No step is run: the repair belongs to obtaining the manager, so the old files are back
    // before any update request is made.
    manager();
    EXPECT_EQ(installedFile("res/a.txt"), "old");
    EXPECT_FALSE(std::filesystem::exists(writable + "MORVELTIDE.old"));
    EXPECT_FALSE(std::filesystem::exists(writable + "MORVELTIDE.staging"));
}

TEST_F(UpdatorManagerTest, ResetEmptiesTheFolderAndResetCurVersionForgetsTheVersion)
{
    installPackage("res/a.txt", "old", "1.0.0");
    auto updator = manager();
    updator->resetCurVersion();
    // The entry is stored as an empty string and not removed, so the optional holds "" and the
    // next request would send 0.0.0.
    EXPECT_EQ(storedVersion(), "");
    updator->reset();
    // Deleting passes the full path to the host, unlike createDownloadDir, which gets the bare
    // name.
    EXPECT_THAT(host->callsNamed("deleteDownloadDir"), ElementsAre("deleteDownloadDir \"" + writable + "MORVELTIDE\""));
    EXPECT_FALSE(installedFile("res/a.txt").has_value());
    EXPECT_TRUE(std::filesystem::is_directory(writable + "MORVELTIDE")) << "prepared again";
}

}  // namespace
