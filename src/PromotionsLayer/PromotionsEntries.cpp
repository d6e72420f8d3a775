/*
 * Plain entry functions that do their work inside engine::runGuarded: one creates the activity hub
 * and returns it, the other logs a message.
 */
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "src/PromotionsLayer/SportLayer.h"
#include "src/entries.h"

std::shared_ptr<engine::Node> runSportLayer(const std::string&, const std::string&, const std::string&)
{
    std::shared_ptr<engine::Node> hub;
    engine::runGuarded([&] { hub = SportLayer::create(); });
    return hub;
}

void setmessage(const std::string& message)
{
    engine::runGuarded([&] { engine::logLine("setmessage: " + message); });
}
