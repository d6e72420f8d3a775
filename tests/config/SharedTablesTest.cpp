/*
 * Checks two shared settings against the running engine: the red dot image can be found and
 * measured, and the writable path follows the folder set on the engine.
 */
#include "src/config/RedDot.h"
#include "src/config/WritablePath.h"

#include "engine/Sprite.h"
#include "tests/support/ScreenTest.h"

#include <filesystem>

namespace {

class SharedTablesTest : public ScreenTest {};

TEST_F(SharedTablesTest, RedDotImageShipsWithTheResources)
{
    const auto size = engine::Sprite::imageSize(RED_DOT_RES_PATH);
    ASSERT_TRUE(size);
    EXPECT_GT(size->width, 0);
}

TEST_F(SharedTablesTest, WritablePathIsTheEnginesWritableFolder)
{
    const auto folder = (std::filesystem::temp_directory_path() / "lobby-writable-test").string();
    engine::Director::get().fileUtils().setWritablePath(folder);
    // The folder is set without a trailing slash and comes back with one.
    EXPECT_EQ(WRITEABLEPATH(), folder + "/");
    std::filesystem::remove_all(folder);
}

}  // namespace
