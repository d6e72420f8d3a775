/*
 * Runs the file helper against real folders on disk. Each test gets a fresh directory tree, fills
 * it with put() and then looks names up through search paths or by absolute path. Missing files
 * give an empty optional, which keeps them apart from files that exist but have no content.
 * Writing, replacing and the writable folder are tested in the same tree.
 */
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Named after the running test, so tests running at the same time do not share a folder.
        root = fs::path(::testing::TempDir()) /
               ("FileUtilsTest-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left behind.
        fs::remove_all(root);
        fs::create_directories(root / "a");
        fs::create_directories(root / "b" / "sub");
    }
    void TearDown() override { fs::remove_all(root); }

    void put(const fs::path& relative, const std::string& contents)
    {
        // Binary mode keeps line ends as they are. The temporary stream closes at the end of the
        // statement, so the contents are on file before a test reads them.
        std::ofstream(root / relative, std::ios::binary) << contents;
    }
    std::string folder(const char* name) const { return (root / name).string(); }

    fs::path root;
    engine::FileUtils files;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderAndFrontInsertionWins)
{
    put("a/x.txt", "from a");
    put("b/x.txt", "from b");
    put("b/y.txt", "only b");
    files.addSearchPath(folder("a"));
    files.addSearchPath(folder("b") + "/");
    files.addSearchPath(folder("a"));  // already there

    // Paths are stored with exactly one trailing slash, so a folder given with or without it
    // counts as the same entry, and adding it again changes nothing.
    ASSERT_EQ(files.getSearchPaths(), (std::vector<std::string>{folder("a") + "/", folder("b") + "/"}));
    EXPECT_EQ(files.getStringFromFile("x.txt"), "from a");
    EXPECT_EQ(files.getStringFromFile("y.txt"), "only b");
    EXPECT_EQ(files.fullPathForFilename("y.txt"), folder("b") + "/y.txt");

    files.addSearchPath(folder("b"), true);  // present: stays where it is
    EXPECT_EQ(files.getStringFromFile("x.txt"), "from a");

    files.setSearchPaths({folder("b")});
    // The list was just replaced and no longer holds this folder, so this time the front insertion
    // takes effect.
    files.addSearchPath(folder("a"), true);
    EXPECT_EQ(files.getStringFromFile("x.txt"), "from a");
    files.setSearchPaths({folder("b"), folder("a")});
    EXPECT_EQ(files.getStringFromFile("x.txt"), "from b");
}

TEST_F(FileUtilsTest, NamesWithParentComponentsAreLookedUp)
{
    put("a/x.txt", "from a");
    files.addSearchPath((root / "b" / "sub").string());
    // Two steps up from b/sub is the root, so the name leads to a/x.txt outside the search folder.
    EXPECT_EQ(files.getStringFromFile("../../a/x.txt"), "from a");
}

TEST_F(FileUtilsTest, AbsoluteNameIsTakenAsItIs)
{
    put("a/x.txt", "from a");
    put("b/x.txt", "from b");
    // The search folder holds a file of the same name, so reading "from a" shows that the search
    // was skipped.
    files.addSearchPath(folder("b"));
    const std::string absolute = folder("a") + "/x.txt";
    EXPECT_EQ(files.fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files.getStringFromFile(absolute), "from a");
    EXPECT_EQ(files.fullPathForFilename(folder("a") + "/missing.txt"), std::nullopt);
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersAreNotFound)
{
    files.addSearchPath(root.string());
    // "a" and "b/sub" exist but are folders, and the empty name would lead to the search folder
    // itself. None of them counts as a file.
    for (const char* name : {"missing.txt", "a", "", "b/sub"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.fullPathForFilename(name), std::nullopt);
        EXPECT_FALSE(files.isFileExist(name));
        EXPECT_EQ(files.getStringFromFile(name), std::nullopt);
    }
    EXPECT_EQ(engine::FileUtils::readFile(folder("a")), std::nullopt);
}

TEST_F(FileUtilsTest, EmptyAndBinaryFilesReadWhole)
{
    put("a/empty", "");
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first one and be empty.
    const std::string binary("\0\x01\xff\n\r\0end", 9);
    put("a/binary", binary);
    EXPECT_EQ(engine::FileUtils::readFile(folder("a") + "/empty"), "");
    EXPECT_EQ(engine::FileUtils::readFile(folder("a") + "/binary"), binary);
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary)
{
    const std::string target = folder("a") + "/data.json";
    ASSERT_TRUE(files.writeStringToFile("first", target));
    // Six letters and a zero byte make 7, so the write must go by length and not stop at the zero.
    ASSERT_TRUE(files.writeStringToFile(std::string("second\0", 7), target));

    EXPECT_EQ(engine::FileUtils::readFile(target), std::string("second\0", 7));
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(root / "a")) entries.push_back(entry.path().filename().string());
    // The folder started out empty, so a temporary file left by either write would appear as a
    // second entry.
    EXPECT_EQ(entries, std::vector<std::string>{"data.json"});
}

TEST_F(FileUtilsTest, WriteIntoMissingFolderFails)
{
    EXPECT_FALSE(files.writeStringToFile("x", folder("nowhere") + "/data.json"));
    // A failed write does not create the missing folder on the way.
    EXPECT_FALSE(fs::exists(root / "nowhere"));
}

TEST_F(FileUtilsTest, WritablePathGetsTrailingSlashAndIsCreated)
{
    EXPECT_EQ(files.getWritablePath(), "");
    // Neither "w" nor "deeper" exists yet, so both levels have to be created.
    files.setWritablePath(folder("w") + "/deeper");
    EXPECT_EQ(files.getWritablePath(), folder("w") + "/deeper/");
    EXPECT_TRUE(files.isDirectoryExist(files.getWritablePath()));
    // The folder still contains "deeper", so removal has to work on the whole tree.
    EXPECT_TRUE(files.removeDirectory(folder("w")));
    EXPECT_FALSE(files.isDirectoryExist(folder("w")));
}

}  // namespace
