#pragma once

#include "engine/ObserverList.h"

#include <functional>
#include <memory>
#include <string>

// The command channel: the program's one list of reply listeners and one
// list of connection-loss listeners. A listener is a shared function object;
// two listeners are the same when they are the same object.
namespace CommandHandler {

using ReplyFunction = std::function<void(int command, const std::string& body, int errorCode, int length)>;
using ReplyListener = std::shared_ptr<ReplyFunction>;
using BrokenFunction = std::function<void()>;
using BrokenListener = std::shared_ptr<BrokenFunction>;

// Offers one reply to the reply listeners by the observer list's rule (those
// registered when the call began, in order, skipping those removed
// meanwhile; one added meanwhile first hears the next reply). The host's
// loading indicator is removed once before each listener called.
void funcReceiveCommandFromHost(int command, const std::string& body, int errorCode, int length);
// The same walk over the connection-loss listeners, without the indicator.
void funcConnectBroken();

void funcRegistCommandLitener(const ReplyListener& listener);
void funcRegistConnectBrokenLitener(const BrokenListener& listener);
void removeCommandListener(const ReplyListener& listener);
void removeConnectionBrokenListener(const BrokenListener& listener);
bool funcCheckIsHaveSameListener(const ReplyListener& listener);
bool funcCheckIsHaveSameListener(const BrokenListener& listener);

// Hands the two dispatch entries to the host; once, at start-up. No
// request is out on a new link. Defined with the entries.
void funcRegistReceiveInterface2Host();
// Forgets every request out, as on a new link.
void forgetRequestsOut();

const engine::ObserverList<ReplyListener>& CommandHandler_Listeners();
const engine::ObserverList<BrokenListener>& ConnectionBrokenListener();

}  // namespace CommandHandler
