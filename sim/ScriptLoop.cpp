#include "sim/ScriptLoop.h"

#include "host/RecordingHost.h"
#include "sim/ScenarioError.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/Transcript.h"

#include <optional>

namespace ScriptLoop {
namespace {

// The line as echoed. What is typed may be a password or a phone number, and
// player field 17 holds the password: neither shows, nor does such a line
// that did not parse.
std::string echoOf(const std::string& line, const ScenarioCommand* command)
{
    if (command && command->verb == Verb::Type) return "> type " + command->text(0) + " (text not shown)";
    if (command && command->verb == Verb::Field && command->integer(0) == host::RecordingHost::kPasswordSlot) {
        return "> field " + command->text(0) + " (value not shown)";
    }
    if (!command) {
        const auto verb = ScenarioParser::verbOf(line);
        if (verb == Verb::Type || verb == Verb::Field) return "> (line not shown)";
    }
    return "> " + line;
}

// Runs one line, echoed first as a note when `echo` is set; std::nullopt
// when it ran, the error's text when it did not.
std::optional<std::string> runLine(ScenarioRunner& runner, Transcript& transcript, const std::string& line, int number,
                                   bool echo, bool& quit)
{
    std::optional<ScenarioCommand> command;
    try {
        command = ScenarioParser::parse(line, number);
    } catch (const ScenarioError& error) {
        if (echo) transcript.note(echoOf(line, nullptr));
        return std::string(error.what());
    }
    if (!command) return std::nullopt;
    if (echo) transcript.note(echoOf(line, &*command));
    try {
        quit = runner.run(*command) == ScenarioRunner::Outcome::Quit;
    } catch (const ScenarioError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

}  // namespace

int runScript(ScenarioRunner& runner, Transcript& transcript, std::istream& in, const std::string& source,
              std::ostream& errors)
{
    std::string line;
    bool quit = false;
    for (int number = 1; !quit && std::getline(in, line); ++number) {
        if (auto error = runLine(runner, transcript, line, number, true, quit)) {
            transcript.flush();
            errors << source << ":" << number << ": " << *error << std::endl;
            return 1;
        }
    }
    transcript.flush();
    return 0;
}

int runInteractive(ScenarioRunner& runner, Transcript& transcript, std::istream& in, std::ostream& prompt)
{
    std::string line;
    bool quit = false;
    for (int number = 1; !quit; ++number) {
        transcript.flush();
        prompt << "lobby-sim> " << std::flush;
        if (!std::getline(in, line)) {
            prompt << '\n';
            break;
        }
        if (auto error = runLine(runner, transcript, line, number, false, quit)) transcript.note("error: " + *error);
    }
    transcript.flush();
    return 0;
}

}  // namespace ScriptLoop
