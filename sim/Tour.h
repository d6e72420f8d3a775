#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class Session;

// One stop of the built-in tour: a screen opened in a fresh session and
// walked through with scenario lines.
struct TourStop {
    std::string name;
    // Opens what no host entry opens (a toast, a popup); may be empty.
    std::function<void(Session&)> open;
    // Scenario lines: plausible server answers, taps along the main path,
    // `tree` and `snapshot NAME.svg`.
    std::string script;
};

// The tour `lobby-sim` runs when it is given no scenario.
namespace Tour {

// Every stop, in order (sim/TourStops.cpp: each screen adds its own).
const std::vector<TourStop>& stops();

// Runs each stop in a fresh session, snapshots written to `outputFolder`;
// gives the exit status, 1 at the first stop that fails.
int run(const std::vector<TourStop>& stops, const std::filesystem::path& resourceDir,
        const std::filesystem::path& outputFolder, std::ostream& out, std::ostream& errors);

}  // namespace Tour
