#include "sim/Tour.h"

#include "sim/EntryTable.h"
#include "sim/ScenarioRunner.h"
#include "sim/ScriptLoop.h"
#include "sim/Session.h"

#include <sstream>

namespace Tour {

int run(const std::vector<TourStop>& stops, const std::filesystem::path& resourceDir,
        const std::filesystem::path& outputFolder, std::ostream& out, std::ostream& errors)
{
    for (const auto& stop : stops) {
        out << "== tour: " << stop.name << " ==\n";
        Session session(resourceDir, out);
        if (stop.open) stop.open(session);
        ScenarioRunner runner(session, EntryTable::hostEntries(), {resourceDir, outputFolder});
        std::istringstream script(stop.script);
        if (ScriptLoop::runScript(runner, session.transcript(), script, "tour stop " + stop.name, errors) != 0) {
            return 1;
        }
    }
    return 0;
}

}  // namespace Tour
