#pragma once

#include "src/net/ReplyOrder.h"
#include "src/net/SendRequest.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <optional>
#include <string_view>
#include <utility>

// A screen's own requests on a command whose replies the channel pairs with
// requests in order (ReplyOrder.h), with what each was about: a reply that
// answers another screen's request is not this screen's, even though it
// reaches it.
template <class About>
class OrderedRequests {
public:
    explicit OrderedRequests(int command) : command_(command) {}

    // Sends on the login-server link; gives whether it went out.
    bool send(About about, std::string_view fullName, const nlohmann::json& fields)
    {
        const auto ticket = CommandHandler::noteRequestOut(command_);
        out_.push_back({ticket, std::move(about)});
        if (sendRequest(command_, fullName, fields)) return true;
        CommandHandler::withdrawRequest(command_, ticket);
        std::erase_if(out_, [ticket](const Out& out) { return out.ticket == ticket; });
        return false;
    }

    // While a reply of the command is offered: what its request was about,
    // when that request is this screen's; the request is then over. Requests
    // older than the one answered hear nothing more (the link was lost).
    std::optional<About> answered()
    {
        const auto ticket = CommandHandler::answeredRequest();
        if (!ticket) return std::nullopt;
        while (!out_.empty() && out_.front().ticket < *ticket) out_.pop_front();
        if (out_.empty() || out_.front().ticket != *ticket) return std::nullopt;
        auto about = std::move(out_.front().about);
        out_.pop_front();
        return about;
    }

    bool anyOut() const { return !out_.empty(); }

private:
    struct Out {
        CommandHandler::RequestTicket ticket;
        About about;
    };
    int command_;
    std::deque<Out> out_;
};
