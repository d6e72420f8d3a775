#pragma once

#include "host/RecordingHost.h"

#include <functional>
#include <map>
#include <string>

class MessageCatalog;
class Transcript;

// The simulated native host: the recording host's player, catalogue and
// settings, with every call printed as `host: NAME ARG ...`. Bodies of
// commands the scenario named with `request` show as JSON, others as hex.
class SimHost : public host::RecordingHost {
public:
    using SendObserver = std::function<void(int command)>;

    SimHost(Transcript& transcript, MessageCatalog& messages);

    // From now on, bodies of `command` are shown decoded as `message`.
    void showBodiesAs(int command, std::string message);
    // Told of every command sent, on either link, after the send is recorded.
    void setSendObserver(SendObserver observer) { sendObserver_ = std::move(observer); }

    void host_send_command(int command, const std::string& body) override;
    void host_game_send_command(int command, const std::string& body) override;

protected:
    void record(std::string line) override;
    std::string formatBody(int command, const std::string& body) override;

private:
    void notifySent(int command);

    Transcript& transcript_;
    MessageCatalog& messages_;
    std::map<int, std::string> bodyMessages_;
    SendObserver sendObserver_;
};
