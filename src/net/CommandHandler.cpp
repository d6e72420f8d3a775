/*
 * Passes host replies and connection losses to the registered listeners, and pairs each reply with
 * the request it answers. A sender notes a ticket under its command; an arriving reply takes that
 * command's oldest ticket, which answeredRequest gives out while the listeners run. The listener
 * lists and ticket queues are single instances shared by the whole program.
 */
#include "src/net/CommandHandler.h"

#include "engine/NoDestructor.h"
#include "host/Host.h"
#include "src/net/ReplyOrder.h"

#include <deque>
#include <map>
#include <optional>
#include <utility>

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
    // A null listener is dropped, and one already in the list is not added again, so registering
    // twice does not make it hear a reply twice.
    if (listener && !list.contains(listener)) list.add(listener);
}

template <class Listener>
void removeEvery(ListenerList<Listener>& list, const Listener& listener)
{
    if (listener) list.remove(listener);
}

// The requests out per command, oldest first, and the one the reply being
// offered answers.
struct RequestsOut {
    std::map<int, std::deque<RequestTicket>> byCommand;
    RequestTicket lastTicket = 0;
    std::optional<RequestTicket> answered;
};

RequestsOut& requestsOut()
{
    static engine::NoDestructor<RequestsOut> requests;
    return *requests;
}

std::optional<RequestTicket> takeOldestOut(int command)
{
    auto& byCommand = requestsOut().byCommand;
    const auto queue = byCommand.find(command);
    if (queue == byCommand.end()) return std::nullopt;
    // No emptiness check is needed: a queue is erased when its last ticket leaves, so a command
    // found here has at least one.
    const auto oldest = queue->second.front();
    queue->second.pop_front();
    if (queue->second.empty()) byCommand.erase(queue);
    return oldest;
}

}  // namespace

void funcReceiveCommandFromHost(int command, const std::string& body, int errorCode, int length)
{
    auto& requests = requestsOut();
    // With tickets 4 and 7 out for this command, this reply answers 4 and the next one 7. The
    // previous value is kept because a listener may set off another dispatch before this one ends;
    // putting it back afterwards lets the outer reply's remaining listeners see their own ticket
    // again.
    const auto outer = std::exchange(requests.answered, takeOldestOut(command));
    replyListeners().forEach([&](const ReplyListener& listener) {
        host::current().host_remove_loading();
        (*listener)(command, body, errorCode, length);
    });
    requests.answered = outer;
}

void funcConnectBroken()
{
    // No reply to a request of the lost connection will come.
    requestsOut().byCommand.clear();
    brokenListeners().forEach([](const BrokenListener& listener) { (*listener)(); });
}

RequestTicket noteRequestOut(int command)
{
    auto& requests = requestsOut();
    // The counter serves all commands and is not reset when requests are forgotten, so a larger
    // ticket means a later request. OrderedRequests relies on this to drop its older entries.
    const auto ticket = ++requests.lastTicket;
    requests.byCommand[command].push_back(ticket);
    return ticket;
}

void withdrawRequest(int command, RequestTicket ticket)
{
    auto& byCommand = requestsOut().byCommand;
    const auto queue = byCommand.find(command);
    if (queue == byCommand.end()) return;
    // Erased by value, since newer requests may have queued behind it; a ticket already taken by a
    // reply is simply not found.
    std::erase(queue->second, ticket);
    if (queue->second.empty()) byCommand.erase(queue);
}

// Empty outside a dispatch, and also during one whose command had no request out.
std::optional<RequestTicket> answeredRequest() { return requestsOut().answered; }

void funcRegistCommandLitener(const ReplyListener& listener) { appendOnce(replyListeners(), listener); }

void funcRegistConnectBrokenLitener(const BrokenListener& listener) { appendOnce(brokenListeners(), listener); }

void removeCommandListener(const ReplyListener& listener) { removeEvery(replyListeners(), listener); }

void removeConnectionBrokenListener(const BrokenListener& listener) { removeEvery(brokenListeners(), listener); }

bool funcCheckIsHaveSameListener(const ReplyListener& listener) { return replyListeners().contains(listener); }

bool funcCheckIsHaveSameListener(const BrokenListener& listener) { return brokenListeners().contains(listener); }

void forgetRequestsOut() { requestsOut().byCommand.clear(); }

const engine::ObserverList<ReplyListener>& CommandHandler_Listeners() { return replyListeners(); }

const engine::ObserverList<BrokenListener>& ConnectionBrokenListener() { return brokenListeners(); }

}  // namespace CommandHandler
