#pragma once

#include "engine/Node.h"
#include "src/net/ReplyOrder.h"
#include "src/net/SendRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

// A screen's requests out on one command, each with what it was about. It
// is the one way a screen pairs a reply with its request; the channel keeps
// the order and the time-out (src/net/ReplyOrder.h).
//
// - send() sends at once and takes the request's place in its command's
//   order, which every screen's requests of that command share.
// - In the reply method and in onUnreadableReply, answered() gives what the
//   request the reply answers was about, when it is this screen's, and the
//   request is over. A reply that answers another screen's request, or no
//   request, gives nothing: the screen writes nothing for it.
// - A request with no reply in 15 s of engine time is given up. If the
//   screen is still open (not cleaned up), its given-up handler runs with
//   what the request was about, the screen held for the call: it frees what
//   waited, a requested page goes back to "not fetched", nothing is shown
//   or written. Connection loss ends every request with no handler run.
// - A closed screen's request keeps its place; its reply goes to nobody.
//
// The accepted limit: replies name no request, so each answers the oldest
// request of its command still out. Within 15 s of a lost reply, or for a
// reply later than 15 s, a later request of the same command can take the
// wrong answer; a late reply with nothing out goes to nobody, with a log line.
//
// Where every reply reaching an open screen counts whoever asked (the
// online-reward claim: its reply carries the new time and is applied as it
// comes; a query whose reply is the server's current state), the screen acts
// on the reply and calls answered() only to free its own request. A query
// that nothing waits on is still sent through RequestsOut<std::monostate>:
// it takes its place in the order, and the reply ends it.
template <class About>
class RequestsOut {
public:
    explicit RequestsOut(int command, ServerLink link = ServerLink::login)
        : command_(command), link_(link), state_(std::make_shared<State>())
    {
    }

    template <class Screen>
    RequestsOut(int command, void (Screen::*onGivenUp)(const About&), ServerLink link = ServerLink::login)
        : RequestsOut(command, link)
    {
        static_assert(std::is_base_of_v<engine::Node, Screen>);
        state_->onGivenUp = [onGivenUp](engine::Node& screen, const About& about) {
            (static_cast<Screen&>(screen).*onGivenUp)(about);
        };
    }

    // Encodes `fields` as `fullName` and sends it for `screen` on the link;
    // gives whether it went out.
    bool send(engine::Node& screen, About about, std::string_view fullName, const nlohmann::json& fields)
    {
        return sendBy(screen, std::move(about), [&] { return sendRequest(link_, command_, fullName, fields); });
    }

    // A request with an empty body.
    bool sendEmpty(engine::Node& screen, About about)
    {
        return sendBy(screen, std::move(about), [&] {
            sendEmptyRequest(link_, command_);
            return true;
        });
    }

    // In a reply method of the command, or its onUnreadableReply.
    std::optional<About> answered()
    {
        const auto ticket = CommandHandler::answeredRequest();
        auto about = ticket ? state_->take(*ticket) : std::nullopt;
        prune();
        return about;
    }

    bool isOut() const
    {
        prune();
        return !state_->out.empty();
    }

    // The oldest request out whose subject matches; nullptr for none.
    template <class Match>
    const About* oldestOut(Match match) const
    {
        prune();
        const auto found = std::find_if(state_->out.begin(), state_->out.end(),
                                        [&](const Out& out) { return match(out.about); });
        return found == state_->out.end() ? nullptr : &found->about;
    }

    template <class Match>
    bool isOut(Match match) const
    {
        return oldestOut(std::move(match)) != nullptr;
    }

private:
    struct Out {
        CommandHandler::RequestTicket ticket;
        About about;
    };
    struct State {
        std::deque<Out> out;
        std::function<void(engine::Node&, const About&)> onGivenUp;

        std::optional<About> take(CommandHandler::RequestTicket ticket)
        {
            const auto found =
                std::find_if(out.begin(), out.end(), [ticket](const Out& request) { return request.ticket == ticket; });
            if (found == out.end()) return std::nullopt;
            auto about = std::move(found->about);
            out.erase(found);
            return about;
        }
    };

    template <class Send>
    bool sendBy(engine::Node& screen, About about, Send send)
    {
        const auto ticket = CommandHandler::noteRequestOut(command_, givingUp(screen));
        state_->out.push_back({ticket, std::move(about)});
        if (send()) return true;
        CommandHandler::withdrawRequest(command_, ticket);
        state_->take(ticket);
        return false;
    }

    CommandHandler::GiveUp givingUp(engine::Node& screen) const
    {
        return [weakState = std::weak_ptr<State>(state_),
                weakScreen = screen.weak_from_this()](CommandHandler::RequestTicket ticket) {
            const auto state = weakState.lock();
            if (!state) return;
            auto about = state->take(ticket);
            const auto protector = weakScreen.lock();
            if (!about || !protector || protector->isCleanedUp() || !state->onGivenUp) return;
            state->onGivenUp(*protector, *about);
        };
    }

    // Drops the requests the channel has ended without a reply (a lost
    // connection).
    void prune() const
    {
        std::erase_if(state_->out,
                      [this](const Out& out) { return !CommandHandler::isRequestOut(command_, out.ticket); });
    }

    int command_;
    ServerLink link_;
    std::shared_ptr<State> state_;
};
