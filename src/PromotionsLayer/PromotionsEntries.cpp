/*
 * Gives the host its entry points: two build a screen through `makeForHost` and ignore their three
 * text arguments, the third only writes the message it is handed to the log.
 */
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "src/PromotionsLayer/SportLayer.h"
#include "src/PromotionsLayer/older/PromotionsLayer.h"
#include "src/entries.h"
#include "src/ui/screen/HostEntry.h"

std::shared_ptr<engine::Node> runSportLayer(const std::string&, const std::string&, const std::string&)
{
    return makeForHost([] { return SportLayer::create(); });
}

void setmessage(const std::string& message)
{
    engine::runGuarded([&] { engine::logLine("setmessage: " + message); });
}

std::shared_ptr<engine::Node> runPromotionsLayer(const std::string&, const std::string&, const std::string&)
{
    return makeForHost([] { return PromotionsLayer::create(); });
}
