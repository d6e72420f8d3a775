#pragma once

#include <deque>
#include <map>
#include <string>

class SimHost;
class Transcript;

// The simulated login server: it says only what the scenario scripts.
// Replies wait in a queue and reach the system one a step, through the
// host's dispatcher, so a reply never arrives inside the send it answers.
class LoginServer {
public:
    struct Reply {
        int command = 0;
        std::string body;
        std::string shown;  // the body as the transcript shows it
        int errorCode = 0;
    };

    void queue(Reply reply) { queued_.push_back(std::move(reply)); }
    // From now on every send of `reply.command` queues `reply`.
    void serve(Reply reply);
    // The host saw a send of `command`.
    void onSent(int command);

    // Delivers the oldest queued reply, if any; a reply nobody subscribed to
    // is dropped, as the host drops it.
    void deliverNext(SimHost& host, Transcript& transcript);
    bool hasQueued() const { return !queued_.empty(); }

private:
    std::deque<Reply> queued_;
    std::map<int, Reply> served_;
};
