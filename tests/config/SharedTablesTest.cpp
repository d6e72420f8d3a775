/*
 * Checks that the red dot image has a readable size and that WRITEABLEPATH() follows the folder
 * set on the engine's file utilities.
 */
#include "src/config/RedDot.h"
#include "src/config/WritablePath.h"

#include "engine/Sprite.h"
#include "sim/TemporaryFolder.h"
#include "tests/support/ScreenTest.h"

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
    const TemporaryFolder folder;
    engine::Director::get().fileUtils().setWritablePath(folder.path().string());
    // The folder was set without this closing slash.
    EXPECT_EQ(WRITEABLEPATH(), folder.path().string() + "/");
}

}  // namespace
