/*
 * Checks the command line, finds the resources beside the program and then runs either the tour or
 * one scenario. The update option is taken out first, so the later checks see just the scenario
 * argument. A bad command line exits with 2, missing resources or an exception during the run with
 * 1; otherwise the status comes from the tour or script loop.
 */
#include "sim/EntryTable.h"
#include "sim/ExecutableFolder.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/ScriptLoop.h"
#include "sim/Session.h"
#include "sim/Tour.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

void printUsage(std::ostream& out)
{
    out << "usage: lobby-sim [--update FOLDER VERSION] [FILE | - | -i]\n"
           "  (nothing)  the tour of every screen (the stop files of sim/tour/)\n"
           "  FILE       runs a scenario file\n"
           "  -          runs a scenario from standard input\n"
           "  -i         takes commands interactively\n"
           "  --update FOLDER VERSION\n"
           "             starts with the update switch on: the local web server offers\n"
           "             FOLDER's files as package VERSION (with a scenario only)\n"
           "scenario commands, one a line (# starts a comment):\n";
    for (const auto& line : ScenarioParser::usage()) out << "  " << line << '\n';
}

// A word that looks like an option and is none; "-" is standard input, and
// a file named so would be given as "./-x".
bool isUnknownOption(std::string_view argument)
{
    // The length test lets a lone "-" through.
    return argument.size() > 1 && argument.starts_with('-') && argument != "-i";
}

int runScenario(const std::filesystem::path& resources, std::string_view argument,
                const std::optional<UpdateOffer>& update)
{
    // The runner gets two folders: a scenario file passes its own folder first, while input from
    // the terminal or a pipe has none and passes the current one twice. For a bare file name the
    // parent path is empty.
    const auto here = std::filesystem::current_path();
    if (argument == "-i" || argument == "-") {
        Session session(resources, std::cout, update);
        ScenarioRunner runner(session, EntryTable::hostEntries(), {here, here});
        if (argument == "-i") return ScriptLoop::runInteractive(runner, session.transcript(), std::cin, std::cout);
        return ScriptLoop::runScript(runner, session.transcript(), std::cin, "-", std::cerr);
    }
    const std::filesystem::path file(argument);
    // Opened before the session is made, so an unreadable file ends the run without starting one.
    std::ifstream in(file);
    if (!in) {
        std::cerr << "lobby-sim: cannot read " << file.string() << '\n';
        return 1;
    }
    Session session(resources, std::cout, update);
    ScenarioRunner runner(session, EntryTable::hostEntries(), {file.parent_path(), here});
    return ScriptLoop::runScript(runner, session.transcript(), in, file.string(), std::cerr);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<UpdateOffer> update;
    try {
        update = UpdateOffer::takeFrom(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << "lobby-sim: " << e.what() << '\n';
        return 2;
    }
    const bool wantsHelp = args.size() == 1 && (args[0] == "-h" || args[0] == "--help");
    if (args.size() == 1 && !wantsHelp && isUnknownOption(args[0])) {
        std::cerr << "lobby-sim: unknown option " << args[0] << '\n';
        printUsage(std::cerr);
        return 2;
    }
    // An update offer without a scenario is refused here, since the tour takes none. Requested
    // help goes to standard output with status 0; after a mistake the same text goes to the error
    // stream with status 2.
    if (args.size() > 1 || wantsHelp || (update && args.empty())) {
        printUsage(wantsHelp ? std::cout : std::cerr);
        return wantsHelp ? 0 : 2;
    }
    auto folder = executableFolder();
    std::error_code error;
    // With the error code passed, a failed check gives false instead of throwing; this line stands
    // outside the try block.
    if (!folder || !std::filesystem::is_directory(*folder / "resources", error)) {
        std::cerr << "lobby-sim: no resources beside the program (build/resources); build the project first\n";
        return 1;
    }
    const auto resources = *folder / "resources";
    try {
        if (args.empty()) {
            auto stops = Tour::readStops(*folder / "tour-stops", Tour::setUps());
            return Tour::run(stops, resources, *folder / "tour", std::cout, std::cerr);
        }
        return runScenario(resources, args[0], update);
    } catch (const std::exception& e) {
        // Flushed first, so that the output so far comes before the error message when both
        // streams go to one place.
        std::cout.flush();
        std::cerr << "lobby-sim: " << e.what() << '\n';
        return 1;
    }
}
