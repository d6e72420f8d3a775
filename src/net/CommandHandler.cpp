#include "src/net/CommandHandler.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NoDestructor.h"
#include "host/Host.h"
#include "src/net/ReplyOrder.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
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
    if (listener && !list.contains(listener)) list.add(listener);
}

template <class Listener>
void removeEvery(ListenerList<Listener>& list, const Listener& listener)
{
    if (listener) list.remove(listener);
}

struct RequestOut {
    RequestTicket ticket;
    engine::TimerId timeout;
    GiveUp giveUp;
};

// The requests out per command, oldest first, and the one the reply being
// offered answers.
struct CommandOrders {
    std::map<int, std::deque<RequestOut>> byCommand;
    // Commands that have had a request out: their replies answer requests.
    std::set<int> paired;
    RequestTicket lastTicket = 0;
    std::optional<RequestTicket> answered;
};

CommandOrders& commandOrders()
{
    static engine::NoDestructor<CommandOrders> requests;
    return *requests;
}

// Takes the request out of its command's order and stops its time-out.
std::optional<RequestOut> takeOut(int command, const std::function<bool(const RequestOut&)>& which)
{
    auto& byCommand = commandOrders().byCommand;
    const auto queue = byCommand.find(command);
    if (queue == byCommand.end()) return std::nullopt;
    const auto found = std::find_if(queue->second.begin(), queue->second.end(), which);
    if (found == queue->second.end()) return std::nullopt;
    auto out = std::move(*found);
    queue->second.erase(found);
    if (queue->second.empty()) byCommand.erase(queue);
    engine::Director::get().scheduler().unschedule(out.timeout);
    return out;
}

std::optional<RequestTicket> takeOldestOut(int command)
{
    const auto oldest = takeOut(command, [](const RequestOut&) { return true; });
    if (oldest) return oldest->ticket;
    if (commandOrders().paired.contains(command)) {
        engine::logLine("reply " + std::to_string(command) + " answers no request out; it goes to no request");
    }
    return std::nullopt;
}

void giveUp(int command, RequestTicket ticket)
{
    auto out = takeOut(command, [ticket](const RequestOut& request) { return request.ticket == ticket; });
    if (!out) return;
    engine::logLine("request " + std::to_string(command) + " given up: no reply in time (" +
                    std::to_string(static_cast<int>(kReplyTimeoutSeconds)) + " s)");
    if (out->giveUp) out->giveUp(ticket);
}

// No reply to any request out will come: each ends, with no give-up run.
void dropEveryRequest()
{
    auto& requests = commandOrders();
    auto& scheduler = engine::Director::get().scheduler();
    for (const auto& [command, queue] : requests.byCommand) {
        for (const auto& out : queue) scheduler.unschedule(out.timeout);
    }
    requests.byCommand.clear();
}

}  // namespace

void funcReceiveCommandFromHost(int command, const std::string& body, int errorCode, int length)
{
    auto& requests = commandOrders();
    const auto outer = std::exchange(requests.answered, takeOldestOut(command));
    replyListeners().forEach([&](const ReplyListener& listener) {
        host::current().host_remove_loading();
        (*listener)(command, body, errorCode, length);
    });
    requests.answered = outer;
}

void funcConnectBroken()
{
    dropEveryRequest();
    brokenListeners().forEach([](const BrokenListener& listener) { (*listener)(); });
}

RequestTicket noteRequestOut(int command, GiveUp onGiveUp)
{
    auto& requests = commandOrders();
    const auto ticket = ++requests.lastTicket;
    const auto timeout = engine::Director::get().scheduler().schedule(
        [command, ticket](double) { giveUp(command, ticket); }, kReplyTimeoutSeconds, 1);
    requests.byCommand[command].push_back({ticket, timeout, std::move(onGiveUp)});
    requests.paired.insert(command);
    return ticket;
}

void withdrawRequest(int command, RequestTicket ticket)
{
    takeOut(command, [ticket](const RequestOut& request) { return request.ticket == ticket; });
}

bool isRequestOut(int command, RequestTicket ticket)
{
    const auto& byCommand = commandOrders().byCommand;
    const auto queue = byCommand.find(command);
    return queue != byCommand.end() && std::any_of(queue->second.begin(), queue->second.end(),
                                                   [ticket](const RequestOut& out) { return out.ticket == ticket; });
}

std::optional<RequestTicket> answeredRequest() { return commandOrders().answered; }

void funcRegistCommandLitener(const ReplyListener& listener) { appendOnce(replyListeners(), listener); }

void funcRegistConnectBrokenLitener(const BrokenListener& listener) { appendOnce(brokenListeners(), listener); }

void removeCommandListener(const ReplyListener& listener) { removeEvery(replyListeners(), listener); }

void removeConnectionBrokenListener(const BrokenListener& listener) { removeEvery(brokenListeners(), listener); }

bool funcCheckIsHaveSameListener(const ReplyListener& listener) { return replyListeners().contains(listener); }

bool funcCheckIsHaveSameListener(const BrokenListener& listener) { return brokenListeners().contains(listener); }

void forgetRequestsOut() { dropEveryRequest(); }

const engine::ObserverList<ReplyListener>& CommandHandler_Listeners() { return replyListeners(); }

const engine::ObserverList<BrokenListener>& ConnectionBrokenListener() { return brokenListeners(); }

}  // namespace CommandHandler
