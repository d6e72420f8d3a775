#include "engine/Scene.h"
#include "sim/TemporaryFolder.h"
#include "src/OnlineReward/OnlineRewardState.h"
#include "src/entries.h"
#include "src/everyday_register/everydayRegisterLayer.h"
#include "src/usercenter/UserCenterLayer.h"
#include "tests/support/ScreenTest.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// A layout file shadowed by one that has none of the screen's widgets: the
// screen logs what is missing, sends nothing, hears nothing and is gone at
// the next frame, leaving the scene as it was.
class IncompleteLayoutTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        const std::string root = LOBBY_RESOURCE_DIR;
        engine::Director::get().fileUtils().setSearchPaths(
            {folder.path().string(), root, root + "/src", root + "/res"});
    }

    void shadow(const std::string& layoutFile)
    {
        const auto path = folder.path() / layoutFile;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << R"({"type": "Layer", "name": "root", "size": [1136, 640]})";
    }

    TemporaryFolder folder;
};

TEST_F(IncompleteLayoutTest, TheScreenLogsWhatIsMissingSendsNothingAndCloses)
{
    struct Case {
        const char* layoutFile;
        std::function<void(engine::Scene&)> open;
        const char* missing;
        int reply;
    };
    const Case cases[] = {
        {"src/usercenter/res/Usercenter.layout.json", [](engine::Scene&) { runUserCenterLayer(); },
         "UserCenterLayer: layout src/usercenter/res/Usercenter.csb has no closebtn", 828},
        {"src/usercenter/res/Usercenter.layout.json", [](engine::Scene&) { runUserCenterLayerBindMobile(); },
         "UserCenterLayer: layout src/usercenter/res/Usercenter.csb has no closebtn", 825},
        {"everyday_register/res/everyday_rigister.layout.json",
         [](engine::Scene& lobby) { lobby.addChild(runEverydayRegisterLayer("")); },
         "everydayRegisterLayer: layout everyday_register/res/everyday_rigister.csb has no closeBtn", 819},
        {"src/OnlineReward/res/OnlineReward.layout.json", [](engine::Scene&) { runOnlineRewardLayer(""); },
         "OnlineReward_layer: layout src/OnlineReward/res/OnlineReward.csb has no BitmapFontLabel_1", 8523},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layoutFile);
        std::filesystem::remove_all(folder.path());
        shadow(c.layoutFile);
        host->clearSentCommands();
        logged.clear();
        const auto childrenBefore = scene->getChildrenCount();
        c.open(*scene);
        EXPECT_TRUE(loggedContaining(c.missing));
        EXPECT_TRUE(host->loginCommands().empty());
        EXPECT_TRUE(host->gameCommands().empty());
        host->deliverReply(c.reply, "");
        loadingiconpic();
        refreshimage("icon/touxiang_1.png", "http://photo");
        advance(1.0 / 60);
        EXPECT_EQ(scene->getChildrenCount(), childrenBefore) << "the screen is gone";
    }
    onlineRewardState() = OnlineRewardState{};
}

}  // namespace
