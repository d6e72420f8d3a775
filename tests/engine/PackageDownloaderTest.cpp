/*
 * Drives the package downloader against local servers and looks at its callbacks and at what ends
 * up on disk. A package is fetched into pkg.download beside the target folder and then unpacked
 * into pkg. The director's steps do the work, so start() itself reports nothing, and a run ends in
 * either one success or one error. The failure and bound cases share a fixture that records every
 * callback and log line.
 */
#include "engine/PackageDownloader.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "sim/TemporaryFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/update/LocalUpdateServer.h"
#include "tests/update/PackageArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using engine::PackageDownloadError;

class PackageDownloaderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A port of 0 means that the server did not come up; the test stops here and not at a
        // confusing network error.
        ASSERT_GT(server.port(), 0);
    }
    void TearDown() override
    {
        // The downloader is polled through the director, so it goes before the base class takes
        // the engine down.
        downloader.reset();
        EngineTest::TearDown();
    }

    // The version file on the package's own origin unless given.
    void make(const std::string& url, const std::optional<std::string>& versionFileUrl = std::nullopt)
    {
        // With no version file address given, the package's own address stands in for it, which
        // makes both origins equal.
        downloader = std::make_unique<engine::PackageDownloader>(url, versionFileUrl.value_or(url), root + "pkg");
        downloader->setConnectionTimeout(3);
        downloader->setProgressCallback([this](int percent) { percentages.push_back(percent); });
        downloader->setErrorCallback([this](PackageDownloadError error) { errors.push_back(error); });
        downloader->setSuccessCallback([this] { ++successes; });
    }
    // True after the first success or error; tests that start a second download must clear what
    // the first one recorded.
    bool finished() const { return successes + errors.size() > 0; }

    LocalUpdateServer server;
    TemporaryFolder folder;
    // Built from the folder, so it has to be declared after it.
    const std::string root = folder.path().string() + "/";
    std::unique_ptr<engine::PackageDownloader> downloader;
    std::vector<int> percentages;
    std::vector<PackageDownloadError> errors;
    int successes = 0;
    std::vector<std::string> logged;
    // Declared after the list it fills, so the sink is gone before the list is.
    engine::ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(PackageDownloaderTest, ReportsRisingWholePercentagesThenOneSuccessOnceInPlace)
{
    server.setPackage("/pkg/p.zip", PackageArchive().file("a.txt", "A").file("big", PackageArchive::noise(40000)).bytes());
    make(server.url("/pkg/p.zip"));
    downloader->start();
    EXPECT_TRUE(percentages.empty()) << "nothing is reported from inside start()";
    EXPECT_TRUE(downloader->isDownloading());

    ASSERT_TRUE(stepDirectorUntil([&] { return finished(); }));
    // Time for a second callback to turn up, should one be sent after the end.
    advance(0.2);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(errors.empty());
    ASSERT_GE(percentages.size(), 3u) << "the package comes in pieces";
    EXPECT_EQ(percentages.front(), 0);
    EXPECT_EQ(percentages.back(), 100);
    // Looks for a neighbouring pair whose first value is greater than or equal to the second.
    // Finding none means strictly rising, so a repeated percentage fails too.
    EXPECT_TRUE(std::ranges::adjacent_find(percentages, std::greater_equal<>()) == percentages.end());
    EXPECT_EQ(engine::FileUtils::readFile(root + "pkg/a.txt"), "A");
    EXPECT_FALSE(fs::exists(root + "pkg.download"));
    EXPECT_FALSE(downloader->isDownloading());
}

struct FailureCase {
    const char* name;
    std::string path;  // on the test server; a full address when it has a scheme
    std::string package;
    PackageDownloadError error;
};

class DownloadFailureTest : public PackageDownloaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailureTest, EndsInOneErrorOfItsKind)
{
    const auto& failure = GetParam();
    // An empty package leaves the server without one, as the missing-file case needs.
    if (!failure.package.empty()) server.setPackage("/pkg/p.zip", failure.package);
    // Anything with a scheme is used as it stands, which lets a case point away from the test
    // server.
    make(failure.path.find("://") != std::string::npos ? failure.path : server.url(failure.path));
    downloader->start();
    EXPECT_TRUE(errors.empty()) << "nothing is reported from inside start()";
    ASSERT_TRUE(stepDirectorUntil([&] { return finished(); }));
    advance(0.2);
    EXPECT_EQ(successes, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], failure.error) << engine::toString(errors[0]);
    EXPECT_FALSE(fs::exists(root + "pkg")) << "nothing installed";
    EXPECT_FALSE(fs::exists(root + "pkg.download"));
    // One case carries a password in its address. The check runs for all of them and looks for the
    // password together with the @ that follows it.
    for (const auto& line : logged) EXPECT_EQ(line.find("pw@"), std::string::npos) << "user information logged: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Package, DownloadFailureTest,
    ::testing::Values(
        FailureCase{"NotFound", "/pkg/missing.zip", "", PackageDownloadError::Network},
        FailureCase{"NobodyListens",
                    "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/pkg/p.zip", "",
                    PackageDownloadError::Network},
        FailureCase{"NotHttp", "file:///etc/passwd", "", PackageDownloadError::BadAddress},
        FailureCase{"UserInformation", "http://user:pw@127.0.0.1:1/pkg/p.zip", "", PackageDownloadError::BadAddress},
        FailureCase{"NotAnArchive", "/pkg/p.zip", "plain text", PackageDownloadError::Uncompress}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PackageDownloaderTest, APackageComesOnlyFromTheVersionFilesOriginOrATrustedOne)
{
    // Both servers are on this machine, so their origins differ by port alone, and that is enough
    // to be refused.
    LocalUpdateServer other;
    other.setPackage("/pkg/p.zip", PackageArchive().file("a.txt", "A").bytes());
    make(other.url("/pkg/p.zip"), server.url("/update/Update?version="));
    downloader->start();
    ASSERT_TRUE(stepDirectorUntil([&] { return finished(); }));
    EXPECT_EQ(errors, std::vector{PackageDownloadError::BadAddress});
    // Refused before anything was sent, not after the download.
    EXPECT_EQ(other.packageRequests(), 0);

    // finished() counts recorded errors, so leaving the first one in place would end the second
    // wait at once.
    errors.clear();
    downloader->setTrustedOrigins({other.origin()});
    // The same downloader is used again, so a refusal must not leave it unable to start.
    downloader->start();
    ASSERT_TRUE(stepDirectorUntil([&] { return finished(); }));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(engine::FileUtils::readFile(root + "pkg/a.txt"), "A");
}

// Servers that would hold the game's start: each is cut off by a bound
// and ends in a network error, the installed folder untouched.
struct BoundCase {
    const char* name;
    LocalUpdateServer::Trickle trickle;
    engine::PackageLimits limits;
};

engine::PackageLimits limitsWith(double totalSeconds, long minimumBytesPerSecond, std::int64_t maxDownloadBytes)
{
    engine::PackageLimits limits;
    limits.totalSeconds = totalSeconds;
    limits.minimumBytesPerSecond = minimumBytesPerSecond;
    // One second below the minimum speed is enough to give up, which keeps the slow case short.
    limits.lowSpeedSeconds = 1;
    limits.maxDownloadBytes = maxDownloadBytes;
    return limits;
}

class DownloadBoundTest : public PackageDownloaderTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(DownloadBoundTest, EndsInANetworkErrorWithNothingInstalled)
{
    const auto& bound = GetParam();
    server.setTricklingPackage("/pkg/slow.zip", bound.trickle);
    make(server.url("/pkg/slow.zip"));
    downloader->setLimits(bound.limits);
    downloader->start();
    // Six seconds is far less than the 60 allowed in total by three of the cases, so those must be
    // ended by their speed or size bound.
    ASSERT_TRUE(stepDirectorUntil([&] { return finished(); }, std::chrono::seconds(6)));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(errors, std::vector{PackageDownloadError::Network});
    EXPECT_FALSE(fs::exists(root + "pkg"));
    EXPECT_FALSE(fs::exists(root + "pkg.download"));
}

// Trickling sends 16 bytes every 100 ms, about 160 a second and below the 1024 required. NeverDone
// sends 400 every 50 ms, about 8000 a second, but would need some two minutes for its million
// bytes, so the 1.5 seconds in total end it. The last two set a bound of 100,000 bytes: one
// declares its million beforehand, while the other is caught only by counting, after 25 pieces of
// 4096, which make 102,400.
INSTANTIATE_TEST_SUITE_P(
    Package, DownloadBoundTest,
    ::testing::Values(
        // A few bytes a second against a large declared size: too slow.
        BoundCase{"Trickling", {1'000'000, true, 16, std::chrono::milliseconds(100)}, limitsWith(60, 1024, 1 << 30)},
        // Just fast enough for the speed bound, never done: the total time.
        BoundCase{"NeverDone", {1'000'000, true, 400, std::chrono::milliseconds(50)}, limitsWith(1.5, 1024, 1 << 30)},
        BoundCase{"DeclaredTooLarge", {1'000'000, true, 4096, std::chrono::milliseconds(0)}, limitsWith(60, 1, 100'000)},
        BoundCase{"UndeclaredTooLarge", {1'000'000, false, 4096, std::chrono::milliseconds(0)},
                  limitsWith(60, 1, 100'000)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PackageDownloaderTest, ADownloaderLetGoOfMidwayCallsNothingMore)
{
    server.setPackage("/pkg/p.zip", PackageArchive().file("big", PackageArchive::noise(200000)).bytes());
    make(server.url("/pkg/p.zip"));
    downloader->setProgressCallback([this](int percent) {
        // Recorded before the reset, so the lambda needs none of its captures once the downloader
        // that holds it is gone.
        percentages.push_back(percent);
        downloader.reset();  // from inside its own callback
    });
    downloader->start();
    ASSERT_TRUE(stepDirectorUntil([&] { return !percentages.empty(); }));
    // A whole second of further steps, in which a transfer or poll still alive would report again.
    advance(1);
    EXPECT_EQ(percentages.size(), 1u);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.empty());
    // Letting go of the downloader midway also removes the partly fetched file.
    EXPECT_FALSE(fs::exists(root + "pkg.download"));
    EXPECT_EQ(engine::Director::get().scheduler().size(), 0u) << "its polling ended too";
}

}  // namespace
