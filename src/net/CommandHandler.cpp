#include "src/net/CommandHandler.h"

#include "engine/NoDestructor.h"
#include "host/Host.h"
#include "src/entries.h"

namespace CommandHandler {
namespace {

template <class Listener>
using ListenerList = engine::ObserverList<Listener>;

// Never destroyed: layers released during static destruction still leave them.
ListenerList<ReplyListener>& replyListeners()
{
    static engine::NoDestructor<ListenerList<ReplyListener>> listeners;
    return *listeners;
}

ListenerList<BrokenListener>& brokenListeners()
{
    static engine::NoDestructor<ListenerList<BrokenListener>> listeners;
    return *listeners;
}

template <class Listener>
void appendOnce(ListenerList<Listener>& list, const Listener& listener)
{
    if (listener && !list.contains(listener)) list.add(listener);
}

template <class Listener>
void removeEvery(ListenerList<Listener>& list, const Listener& listener)
{
    if (listener) list.remove(listener);
}

}  // namespace

void funcReceiveCommandFromHost(int command, const std::string& body, int errorCode, int length)
{
    replyListeners().forEach([&](const ReplyListener& listener) {
        host::current().host_remove_loading();
        (*listener)(command, body, errorCode, length);
    });
}

void funcConnectBroken()
{
    brokenListeners().forEach([](const BrokenListener& listener) { (*listener)(); });
}

void funcRegistCommandLitener(const ReplyListener& listener) { appendOnce(replyListeners(), listener); }

void funcRegistConnectBrokenLitener(const BrokenListener& listener) { appendOnce(brokenListeners(), listener); }

void removeCommandListener(const ReplyListener& listener) { removeEvery(replyListeners(), listener); }

void removeConnectionBrokenListener(const BrokenListener& listener) { removeEvery(brokenListeners(), listener); }

bool funcCheckIsHaveSameListener(const ReplyListener& listener) { return replyListeners().contains(listener); }

bool funcCheckIsHaveSameListener(const BrokenListener& listener) { return brokenListeners().contains(listener); }

void funcRegistReceiveInterface2Host()
{
    auto& host = host::current();
    host.host_registHandlerListener(&::funcReceiveCommandFromHost);
    host.host_registConnectBrokenListener(&::funcConnectBroken);
}

const engine::ObserverList<ReplyListener>& CommandHandler_Listeners() { return replyListeners(); }

const engine::ObserverList<BrokenListener>& ConnectionBrokenListener() { return brokenListeners(); }

}  // namespace CommandHandler
