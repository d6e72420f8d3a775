/*
 * Creates the intro page under an error guard; the result stays null if creation fails.
 */
#include "engine/ErrorBoundary.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieLayer.h"
#include "src/entries.h"

std::shared_ptr<engine::Node> runShuangjieLayer()
{
    std::shared_ptr<engine::Node> page;
    engine::runGuarded([&] { page = ShuangjieLayer::create(); });
    return page;
}
