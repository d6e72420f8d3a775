#pragma once

#include <functional>

// The game's initialisation, which lies outside the system: the embedder
// hands it to the launcher. Among its duties it must call
// CommandHandler::funcRegistReceiveInterface2Host(), or no reply and no
// connection loss ever reaches a screen.
using GameInitFunction = std::function<void()>;

// The last step of start-up: installs the error hook as the engine's handler
// of uncaught errors, seeds the shared random generator and runs the game's
// initialisation under the hook. It runs once a process; later requests do
// nothing.
class Launcher {
public:
    // The process's launcher.
    static Launcher& shared();

    // False (and nothing done) when this launcher already ran. An error in
    // GameInit (or a missing GameInit) is reported through the hook and then
    // thrown on as a ReportedError with the same message; nothing is retried.
    bool load(const GameInitFunction& GameInit);

    bool hasRun() const { return hasRun_; }
    // Forgets that it ran, as a new process would: for a host that plays
    // several starts of the app in one process (the simulator, tests).
    void startAnew() { hasRun_ = false; }

private:
    bool hasRun_ = false;
};
