/*
 * Builds the level and VIP panel for the host, without a close callback.
 */
#include "src/LevelVIPInfo/LevelAndVIPInfo.h"
#include "src/entries.h"
#include "src/ui/screen/HostEntry.h"

std::shared_ptr<engine::Node> runLevelAndVIPInfoLayer(const std::string&)
{
    return makeForHost([] { return LevelAndVIPInfo::create_layer(); });
}
