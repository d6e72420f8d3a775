#pragma once

#include <istream>
#include <ostream>
#include <string>

class ScenarioRunner;
class Transcript;

// Feeds scenario lines to a runner.
namespace ScriptLoop {

// A file or standard input: every command is echoed as a note ("> LINE");
// the first bad line stops the run with "SOURCE:LINE: message" on `errors`.
// Gives the exit status: 0 when the scenario ran to its end or to `quit`, 1
// otherwise.
int runScript(ScenarioRunner& runner, Transcript& transcript, std::istream& in, const std::string& source,
              std::ostream& errors);

// Interactive: a prompt before each line; a bad line prints its error and
// the session goes on. Ends at `quit` or the end of input, with status 0.
int runInteractive(ScenarioRunner& runner, Transcript& transcript, std::istream& in, std::ostream& prompt);

}  // namespace ScriptLoop
