/*
 * Lets the host open the reward icon, which it gets back as a node, and the reward window, which
 * goes onto the running scene.
 */
#include "src/OnlineReward/OnlineReward_layer.h"
#include "src/OnlineReward/OnlineReward_logol_layer.h"
#include "src/entries.h"
#include "src/ui/screen/HostEntry.h"

std::shared_ptr<engine::Node> runOnlineRewardlogolLayer(const std::string&)
{
    return makeForHost([] { return OnlineReward_logol_layer::create_layer(); });
}

void runOnlineRewardLayer(const std::string&)
{
    openOnRunningScene("runOnlineRewardLayer", [] { return OnlineReward_layer::create_layer(); });
}
