/*
 * Creates the two online-reward screens under the error guard. The icon is returned for the caller
 * to place, and is null if creation did not finish, while the window is added straight to the
 * running scene, if there is one.
 */
#include "engine/Director.h"
#include "engine/ErrorBoundary.h"
#include "engine/Scene.h"
#include "src/OnlineReward/OnlineReward_layer.h"
#include "src/OnlineReward/OnlineReward_logol_layer.h"
#include "src/entries.h"

std::shared_ptr<engine::Node> runOnlineRewardlogolLayer(const std::string&)
{
    std::shared_ptr<engine::Node> icon;
    engine::runGuarded([&] { icon = OnlineReward_logol_layer::create_layer(); });
    return icon;
}

void runOnlineRewardLayer(const std::string&)
{
    engine::runGuarded([] {
        auto window = OnlineReward_layer::create_layer();
        if (auto scene = engine::Director::get().getRunningScene()) scene->addChild(window);
    });
}
