/*
 * Prints each recorded host call to the transcript and then leaves the rest to the recording host.
 * Sends go through the base class first and the observer second, so whoever set the observer hears
 * of a command that is already in the record.
 */
#include "sim/SimHost.h"

#include "host/CallLine.h"
#include "sim/MessageCatalog.h"
#include "sim/Transcript.h"
#include "src/usercenter/UserCenterSecrets.h"

SimHost::SimHost(Transcript& transcript, MessageCatalog& messages) : transcript_(transcript), messages_(messages) {}

void SimHost::showBodiesAs(int command, std::string message) { bodyMessages_[command] = std::move(message); }

void SimHost::host_send_command(int command, const std::string& body)
{
    RecordingHost::host_send_command(command, body);
    notifySent(command);
}

void SimHost::host_game_send_command(int command, const std::string& body)
{
    RecordingHost::host_game_send_command(command, body);
    notifySent(command);
}

void SimHost::record(std::string line)
{
    // Printed before the base call, which moves `line` away.
    transcript_.print("host: " + line);
    RecordingHost::record(std::move(line));
}

std::string SimHost::formatBody(int command, const std::string& body)
{
    // A request that carries a player's secret never shows it, decoded or as bytes.
    for (const auto& secret : userCenterSecretRequests()) {
        // Secret commands are matched before the scenario's own names, so a `request` line cannot
        // unmask them; a 12-byte body that does not decode shows as `<12 bytes, secret>`.
        if (secret.command != command) continue;
        auto table = messages_.decode(std::string(secret.message), body);
        if (!table) return "<" + std::to_string(body.size()) + " bytes, secret>";
        for (auto field : secret.fields) {
            // Only fields the message carries are masked.
            if (table->contains(field)) (*table)[std::string(field)] = "***";
        }
        return MessageCatalog::show(*table);
    }
    auto message = bodyMessages_.find(command);
    if (message != bodyMessages_.end()) {
        if (auto table = messages_.decode(message->second, body)) return MessageCatalog::show(*table);
        return host::CallLine::hex(body) + " (not a " + message->second + ")";
    }
    return host::CallLine::hex(body);
}

void SimHost::notifySent(int command)
{
    if (sendObserver_) sendObserver_(command);
}
