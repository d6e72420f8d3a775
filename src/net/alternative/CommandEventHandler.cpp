/*
 * Wraps a host reply in a CommandEvent and dispatches it through one function-local registry,
 * under a single event name for all commands; listeners tell replies apart by the command number.
 */
#include "src/net/alternative/CommandEventHandler.h"

#include "host/Host.h"

namespace CommandEventHandler {

EventProtocol& UIUpdateNotifyCenter()
{
    static EventProtocol registry;
    return registry;
}

void funcReceiveCommandFromHost(int command, const std::string& body, int, int)
{
    // The target starts null; dispatchEvent() fills it in once it finds a list for the name.
    CommandEvent event{std::string(command_handler_name), command, body, nullptr};
    UIUpdateNotifyCenter().dispatchEvent(event);
}

void funcRegistCommandLitener(EventListener listener)
{
    UIUpdateNotifyCenter().addEventListener(command_handler_name, std::move(listener));
}

void funcRegistReceiveInterface2Host() { host::current().host_registHandlerListener(&funcReceiveCommandFromHost); }

}  // namespace CommandEventHandler
