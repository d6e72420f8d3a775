#pragma once

#include "sim/Finger.h"
#include "sim/LoginServer.h"
#include "sim/ScenarioCommand.h"

#include <filesystem>

class EntryTable;
class Session;

// Runs scenario commands in a session. Each command is followed by one frame,
// so that replies it queued start to flow. Throws ScenarioError when a
// command cannot be run (an unknown entry, message or node, a failed expect).
class ScenarioRunner {
public:
    struct Folders {
        // Where `web ... @FILE` files are read from (the scenario's folder).
        std::filesystem::path input;
        // Where `snapshot` files are written.
        std::filesystem::path output;
    };
    enum class Outcome { Continue, Quit };

    ScenarioRunner(Session& session, const EntryTable& entries, Folders folders);

    Outcome run(const ScenarioCommand& command);

private:
    // Calls the entry of `table` that the command names and places the layer it gives.
    void call(const EntryTable& table, const ScenarioCommand& command);
    // The reply to CMD (the first argument): the command's JSON as `message`.
    LoginServer::Reply encodedReply(const ScenarioCommand& command, const std::string& message, int errorCode = 0);
    void replyRaw(const ScenarioCommand& command);
    void web(const ScenarioCommand& command);
    void release(const ScenarioCommand& command);
    void tapAt(const ScenarioCommand& command);
    void hostSetting(const ScenarioCommand& command);
    void redDotFlag(const ScenarioCommand& command);
    void broken();
    void tick(const ScenarioCommand& command);
    void type(const ScenarioCommand& command);
    void tree(const ScenarioCommand& command);
    void snapshot(const ScenarioCommand& command);
    void expect(const ScenarioCommand& command);
    void expectNone(const ScenarioCommand& command);
    std::shared_ptr<engine::Node> node(const std::string& nameOrType) const;

    Session& session_;
    const EntryTable& entries_;
    Folders folders_;
    Finger finger_;
};
