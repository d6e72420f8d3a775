#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Replies carry nothing that names the request they answer, and more than
// one screen may have one out at once. The server answers in the order the
// requests went out, so the channel keeps every request that expects a
// reply in its command's order, whichever screen sent it, and pairs each
// reply with the oldest request of its command still out. A request with
// no reply in kReplyTimeoutSeconds of engine time is given up: it leaves
// the order and its give-up function runs. Connection loss ends every
// request with no give-up function run.
//
// The screens' side is RequestsOut (src/ui/screen/RequestsOut.h).
namespace CommandHandler {

using RequestTicket = std::uint64_t;
// Called with the ticket of the request given up.
using GiveUp = std::function<void(RequestTicket)>;

inline constexpr double kReplyTimeoutSeconds = 15;

// A request of `command` goes out now; note it before sending, so that a
// reply delivered during the send finds it. The time-out runs on the
// engine's clock, whatever becomes of the sender.
RequestTicket noteRequestOut(int command, GiveUp giveUp = {});
// The request did not go out after all.
void withdrawRequest(int command, RequestTicket ticket);
// Whether the request still waits for its reply.
bool isRequestOut(int command, RequestTicket ticket);
// While a reply is being offered: the request it answers, if one was out.
std::optional<RequestTicket> answeredRequest();

}  // namespace CommandHandler
