#include "engine/ui/WidgetImages.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using engine::ui::WidgetImages;

class WidgetImagesTest : public EngineTest {
protected:
    static void addBoxFrame() { engine::Director::get().spriteFrames().addSpriteFrame("box.png", {60, 30}); }

    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(WidgetImagesTest, ShowsTheMarkedImageOverTheHeldOneAndEachGivesWayWhereUnnamed)
{
    struct Case {
        const char* held;
        const char* marked;
        bool isMarked;
        bool isHeld;
        const char* shown;
    };
    const Case cases[] = {
        {"down.png", "cross.png", false, false, "box.png"},     {"down.png", "cross.png", false, true, "down.png"},
        {"down.png", "cross.png", true, false, "cross.png"},    {"down.png", "cross.png", true, true, "cross.png"},
        {"down.png", "", true, true, "down.png"},               {"", "", true, true, "box.png"},
    };
    addBoxFrame();
    for (const auto& c : cases) {
        WidgetImages images;
        images.load("box.png", c.held, c.marked, true);
        EXPECT_EQ(images.shown(c.isMarked, c.isHeld), c.shown)
            << c.held << " / " << c.marked << " marked " << c.isMarked << " held " << c.isHeld;
    }
}

TEST_F(WidgetImagesTest, GivesTheMainImagesSizeAndLogsEveryMissingImageWhenNamed)
{
    addBoxFrame();
    WidgetImages images;
    const auto size = images.load("box.png", "nowhere/down.png", "", true);
    EXPECT_EQ(size.width, 60);
    EXPECT_EQ(size.height, 30);
    EXPECT_TRUE(images.isFromFrames());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("nowhere/down.png"), std::string::npos);

    const auto missing = images.load("nowhere/box.png", "", "", false);
    EXPECT_EQ(missing.width, 0);
    EXPECT_EQ(missing.height, 0);
    EXPECT_EQ(images.main(), "nowhere/box.png");
    EXPECT_FALSE(images.isFromFrames());
}

}  // namespace
