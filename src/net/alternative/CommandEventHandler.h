#pragma once

#include "src/net/alternative/EventProtocol.h"

#include <memory>
#include <string>
#include <string_view>

// The one event name under which the keyed dispatcher keeps reply listeners.
inline constexpr std::string_view command_handler_name = "command_handler";

// A reply dispatcher keyed by event name, beside the command channel: every
// reply it is handed goes to the listeners under command_handler_name.
namespace CommandEventHandler {

// The dispatcher's one registry.
EventProtocol& UIUpdateNotifyCenter();

// Dispatches the reply to the listeners; the error code and the length are
// not used.
void funcReceiveCommandFromHost(int command, const std::string& body, int errorCode, int length);

void funcRegistCommandLitener(EventListener listener);
template <class Target, class Class>
void funcRegistCommandLitener(const std::shared_ptr<Target>& target,
                              ListenerResult (Class::*method)(int, const std::string&))
{
    UIUpdateNotifyCenter().addEventListener(command_handler_name, target, method);
}

// Makes this dispatcher the host's one reply dispatcher, in place of the
// command channel's (no connection-loss function is handed over).
void funcRegistReceiveInterface2Host();

}  // namespace CommandEventHandler
