#pragma once

#include <cstdint>
#include <optional>

// Some commands' replies carry nothing that names the request they answer,
// and more than one screen may have one out at once. The server answers in
// the order the requests went out, so the channel keeps the requests out of
// each such command in a queue and pairs every reply with the oldest.
namespace CommandHandler {

using RequestTicket = std::uint64_t;

// A request of `command` goes out now; note it before sending, so that a
// reply delivered during the send finds it.
RequestTicket noteRequestOut(int command);
// The request did not go out after all.
void withdrawRequest(int command, RequestTicket ticket);
// While a reply is being offered: the request it answers, if one was out.
// Tickets rise: a request older than it will hear no reply.
std::optional<RequestTicket> answeredRequest();

}  // namespace CommandHandler
