#include "src/net/CommandHandler.h"

#include "engine/NoDestructor.h"
#include "host/Host.h"
#include "src/entries.h"
#include "src/util/RemoveTableByValue.h"

#include <algorithm>

namespace CommandHandler {
namespace {

// Never destroyed: layers released during static destruction still leave them.
std::vector<ReplyListener>& replyListeners()
{
    static engine::NoDestructor<std::vector<ReplyListener>> listeners;
    return *listeners;
}

std::vector<BrokenListener>& brokenListeners()
{
    static engine::NoDestructor<std::vector<BrokenListener>> listeners;
    return *listeners;
}

template <class Listener>
bool contains(const std::vector<Listener>& list, const Listener& listener)
{
    return std::find(list.begin(), list.end(), listener) != list.end();
}

template <class Listener>
void appendOnce(std::vector<Listener>& list, const Listener& listener)
{
    if (listener && !contains(list, listener)) list.push_back(listener);
}

// Walks a copy taken now; an entry removed by an earlier call is skipped.
template <class Listener, class Call>
void dispatch(const std::vector<Listener>& list, Call&& call)
{
    const auto snapshot = list;
    for (const auto& listener : snapshot) {
        if (!contains(list, listener)) continue;
        call(*listener);
    }
}

}  // namespace

void funcReceiveCommandFromHost(int command, const std::string& body, int errorCode, int length)
{
    dispatch(replyListeners(), [&](const ReplyFunction& listener) {
        host::current().host_remove_loading();
        listener(command, body, errorCode, length);
    });
}

void funcConnectBroken()
{
    dispatch(brokenListeners(), [](const BrokenFunction& listener) { listener(); });
}

void funcRegistCommandLitener(const ReplyListener& listener) { appendOnce(replyListeners(), listener); }

void funcRegistConnectBrokenLitener(const BrokenListener& listener) { appendOnce(brokenListeners(), listener); }

void removeCommandListener(const ReplyListener& listener)
{
    if (listener) remove_table_by_value(replyListeners(), listener, true);
}

void removeConnectionBrokenListener(const BrokenListener& listener)
{
    if (listener) remove_table_by_value(brokenListeners(), listener, true);
}

bool funcCheckIsHaveSameListener(const ReplyListener& listener) { return contains(replyListeners(), listener); }

bool funcCheckIsHaveSameListener(const BrokenListener& listener) { return contains(brokenListeners(), listener); }

void funcRegistReceiveInterface2Host()
{
    auto& host = host::current();
    host.host_registHandlerListener(&::funcReceiveCommandFromHost);
    host.host_registConnectBrokenListener(&::funcConnectBroken);
}

const std::vector<ReplyListener>& CommandHandler_Listeners() { return replyListeners(); }

const std::vector<BrokenListener>& ConnectionBrokenListener() { return brokenListeners(); }

}  // namespace CommandHandler
