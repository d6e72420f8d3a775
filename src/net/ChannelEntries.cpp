/*
 * Connects the host's two callbacks to the command channel, running each dispatch inside the
 * engine's guard.
 */
#include "engine/ErrorBoundary.h"
#include "host/Host.h"
#include "src/entries.h"
#include "src/net/CommandHandler.h"

void funcReceiveCommandFromHost(int command, const std::string& body, int errorCode, int length)
{
    engine::runGuarded([&] { CommandHandler::funcReceiveCommandFromHost(command, body, errorCode, length); });
}

void funcConnectBroken()
{
    engine::runGuarded([] { CommandHandler::funcConnectBroken(); });
}

void CommandHandler::funcRegistReceiveInterface2Host()
{
    // Cleared before the listeners are handed over, so the first reply cannot be paired with a
    // ticket from an earlier link.
    forgetRequestsOut();
    auto& host = host::current();
    host.host_registHandlerListener(&::funcReceiveCommandFromHost);
    host.host_registConnectBrokenListener(&::funcConnectBroken);
}
