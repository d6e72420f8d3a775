/*
 * Installs zip packages into a real folder on disk and checks what is left there afterwards. A
 * test builds a PackageArchive in memory, archive() writes it to p.zip, install() unpacks it over
 * the pkg folder, and read() fetches the result. The value returned by install() is empty on
 * success and a Failure otherwise, so results are compared with std::nullopt or a Failure. Entry
 * names are also checked on their own, without any disk, through a table of names and verdicts.
 */
#include "engine/PackageInstaller.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "sim/TemporaryFolder.h"
#include "tests/update/PackageArchive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Failure = engine::PackageInstaller::Failure;

struct EntryNameCase {
    const char* name;
    bool safe;
};

class EntryNameTest : public ::testing::TestWithParam<EntryNameCase> {};

TEST_P(EntryNameTest, OnlyNamesThatStayInsideTheFolderAreSafe)
{
    EXPECT_EQ(engine::PackageInstaller::isSafeEntryName(GetParam().name), GetParam().safe) << GetParam().name;
}

// The verdict goes by whole path parts, not by the characters in them: "..." and "a..b/c" pass
// because no part equals "..", while "a/../b" fails even though it would resolve to a place inside
// the folder. Backslashes count as separators, so "a\..\b" fails too. "./a" passes, but "." and
// "./" name nothing below the folder and fail.
INSTANTIATE_TEST_SUITE_P(Package, EntryNameTest,
                         ::testing::Values(EntryNameCase{"res/a.png", true}, EntryNameCase{"a", true},
                                           EntryNameCase{"res/", true}, EntryNameCase{"./a", true},
                                           EntryNameCase{"...", true}, EntryNameCase{"a..b/c", true},
                                           EntryNameCase{"", false}, EntryNameCase{"/etc/passwd", false},
                                           EntryNameCase{"\\share\\x", false}, EntryNameCase{"C:/x", false},
                                           EntryNameCase{"../x", false}, EntryNameCase{"a/../b", false},
                                           EntryNameCase{"a\\..\\b", false}, EntryNameCase{"a/..", false},
                                           EntryNameCase{".", false}, EntryNameCase{"./", false}));

class PackageInstallerTest : public ::testing::Test {
protected:
    // Overwrites the same p.zip on each call, so the path is good for one install at a time. It
    // checks with EXPECT because gtest's ASSERT macros can't be used in a function that returns a
    // value.
    std::string archive(const PackageArchive& contents) const
    {
        const std::string path = root + "p.zip";
        EXPECT_TRUE(engine::FileUtils::writeFileAtomically(contents.bytes(), path));
        return path;
    }
    void write(const std::string& name, const std::string& contents) const
    {
        fs::create_directories(fs::path(installed + "/" + name).parent_path());
        ASSERT_TRUE(engine::FileUtils::writeFileAtomically(contents, installed + "/" + name));
    }
    std::optional<std::string> read(const std::string& name) const
    {
        return engine::FileUtils::readFile(installed + "/" + name);
    }

    // Declaration order matters here: root is computed from folder, and installed from root. The
    // sink comes after logged, so it is destroyed first and can't write into a dead vector.
    TemporaryFolder folder;
    const std::string root = folder.path().string() + "/";
    const std::string installed = root + "pkg";
    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(PackageInstallerTest, UnpacksOverTheInstalledFilesAndLeavesNothingBeside)
{
    engine::PackageInstaller installer(installed);
    EXPECT_EQ(installer.install(archive(PackageArchive().file("res/a.txt", "one"))), std::nullopt);
    EXPECT_EQ(read("res/a.txt"), "one");

    EXPECT_EQ(installer.install(archive(PackageArchive().folder("data/").file("res/a.txt", "two").file("b", "3"))),
              std::nullopt);
    EXPECT_EQ(read("res/a.txt"), "two");
    EXPECT_EQ(read("b"), "3");
    EXPECT_TRUE(fs::is_directory(installed + "/data"));
    // Two entries in root mean that no staging folder stayed behind after either install.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2) << "pkg and p.zip only";
}

TEST_F(PackageInstallerTest, AFailureLeavesTheInstalledFolderAsItWas)
{
    write("res/a.txt", "old");
    engine::PackageInstaller installer(installed);
    // A refused entry anywhere refuses the package before anything is written.
    EXPECT_EQ(installer.install(archive(PackageArchive().file("res/a.txt", "new").file("x/../../y", "z"))),
              Failure::Unpack);
    EXPECT_EQ(installer.install(archive(PackageArchive().file("res/a.txt", "new").link("l", "/etc"))), Failure::Unpack);
    // A file where the package needs a folder: the disk refuses, midway.
    write("blocked", "a file");
    // The blocked file is put in place after the two refusals, so this install gets past the entry
    // checks and fails while writing. The result is WriteFile instead of Unpack, and res/a.txt
    // must still hold "old" although it comes first in the package.
    EXPECT_EQ(installer.install(archive(PackageArchive().file("res/a.txt", "new").file("blocked/c", "c"))),
              Failure::WriteFile);

    EXPECT_EQ(read("res/a.txt"), "old");
    EXPECT_FALSE(fs::exists(installer.stagingFolder()));
    EXPECT_FALSE(fs::exists(root + "y"));
}

TEST_F(PackageInstallerTest, APackagePastALimitIsRefusedBeforeAnythingIsWritten)
{
    write("res/a.txt", "old");
    engine::PackageLimits limits;
    limits.maxEntries = 3;
    limits.maxUnpackedBytes = 10'000;
    const engine::PackageInstaller installer(installed, limits);
    const std::string zeros(20'000, '\0');  // a few dozen bytes packed
    // Each package breaks one limit. The first has 4 entries against 3 but just 3 bytes; the
    // second has 2 entries, one of 20,000 bytes against 10,000; the third has 3 entries of 4000
    // bytes, each within the limit but 12,000 together.
    const std::pair<const char*, PackageArchive> refused[] = {
        {"too many entries", PackageArchive().file("res/a.txt", "new").file("b", "").file("c", "").file("d", "")},
        {"one entry unpacks too large", PackageArchive().file("res/a.txt", "new").file("bomb", zeros)},
        {"all entries unpack too large",
         PackageArchive().file("res/a.txt", std::string(4000, 'a')).file("b", std::string(4000, 'b')).file(
             "c", std::string(4000, 'c'))},
    };
    for (const auto& [name, contents] : refused) {
        EXPECT_EQ(installer.install(archive(contents)), Failure::Unpack) << name;
        EXPECT_EQ(read("res/a.txt"), "old") << name;
        EXPECT_FALSE(fs::exists(installed + "/bomb")) << name;
    }
    // Two entries and 3 + 9000 = 9003 bytes stay within both limits, so the same installer that
    // refused the others accepts this one.
    EXPECT_EQ(installer.install(archive(PackageArchive().file("res/a.txt", "new").file("b", std::string(9000, 'b')))),
              std::nullopt)
        << "just under the limits";
    EXPECT_EQ(read("res/a.txt"), "new");
}

}  // namespace
