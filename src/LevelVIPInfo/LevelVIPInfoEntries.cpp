/*
 * Builds the level and VIP panel under the error guard; the result stays null unless creation
 * finished.
 */
#include "engine/ErrorBoundary.h"
#include "src/LevelVIPInfo/LevelAndVIPInfo.h"
#include "src/entries.h"

std::shared_ptr<engine::Node> runLevelAndVIPInfoLayer(const std::string&)
{
    std::shared_ptr<engine::Node> panel;
    engine::runGuarded([&] { panel = LevelAndVIPInfo::create_layer(); });
    return panel;
}
