#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class Session;

// What a stop needs opened before its script runs, where no host entry opens
// it (a toast, a popup).
using TourSetUp = std::function<void(Session&)>;

// One stop of the tour: a scenario file run in a fresh session.
struct TourStop {
    // The file name without its number and ending: "lobby" for 020-lobby.scn.
    std::string name;
    std::filesystem::path file;
    // May be empty.
    TourSetUp setUp;
};

// The tour `lobby-sim` runs when it is given no scenario: the stop files of
// sim/tour/, copied beside the program.
namespace Tour {

// The set-ups by stop name (sim/TourSetUps.cpp).
const std::map<std::string, TourSetUp>& setUps();

// The stop files (NUMBER-NAME.scn) in `folder`, in the order of their
// numbers, each with its set-up. Throws std::runtime_error naming the file
// for a stop without a number, two stops of one number, and a set-up whose
// stop is missing (renamed, it would silently run without it).
std::vector<TourStop> readStops(const std::filesystem::path& folder, const std::map<std::string, TourSetUp>& setUps);

// Runs each stop in a fresh session, snapshots written to `outputFolder`;
// gives the exit status, 1 at the first stop that fails.
int run(const std::vector<TourStop>& stops, const std::filesystem::path& resourceDir,
        const std::filesystem::path& outputFolder, std::ostream& out, std::ostream& errors);

}  // namespace Tour
