#include "sim/LoginServer.h"

#include "sim/SimHost.h"
#include "sim/Transcript.h"

void LoginServer::serve(Reply reply)
{
    auto command = reply.command;
    served_[command] = std::move(reply);
}

void LoginServer::onSent(int command)
{
    auto served = served_.find(command);
    // Queues a copy, so the same reply answers later sends too.
    if (served != served_.end()) queued_.push_back(served->second);
}

void LoginServer::deliverNext(SimHost& host, Transcript& transcript)
{
    if (queued_.empty()) return;
    auto reply = std::move(queued_.front());
    queued_.pop_front();
    // The body is the scenario's own text: `expect` must find what the
    // screens make of it, not the body itself.
    const auto body = "; body " + reply.shown;
    auto line = "server: reply " + std::to_string(reply.command);
    if (reply.errorCode != 0) line += " error " + std::to_string(reply.errorCode);
    if (!host.subscribedCommands().contains(reply.command)) {
        transcript.print(line + " dropped: nobody subscribed to " + std::to_string(reply.command), body);
        return;
    }
    if (!host.hasReplyDispatcher()) {
        transcript.print(line + " dropped: no reply dispatcher registered", body);
        return;
    }
    transcript.print(line + " delivered", body);
    host.deliverReply(reply.command, reply.body, reply.errorCode);
}
