/*
 * Collects the scenario files of a folder into an ordered list, attaches the set-up functions by
 * name and plays the list one session at a time. Bad, repeated and missing names are reported
 * while reading, before a session starts; a script that fails while playing ends the whole tour
 * with status 1.
 */
#include "sim/Tour.h"

#include "sim/EntryTable.h"
#include "sim/ScenarioRunner.h"
#include "sim/ScriptLoop.h"
#include "sim/Session.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Tour {
namespace {

struct NumberedFile {
    unsigned long number;
    TourStop stop;
};

// "020-lobby.scn" gives 20 and "lobby"; std::nullopt without a number or a name.
std::optional<NumberedFile> numbered(const std::filesystem::path& file)
{
    const auto stem = file.stem().string();
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    const auto digits = static_cast<std::size_t>(end - stem.data());
    // `020-` is refused: three digits and the dash already use up the stem. That length test also
    // comes before `stem[digits]`, so the index stays in range, and a number too large for the
    // type arrives as `error`.
    if (error != std::errc{} || digits == 0 || digits + 1 >= stem.size() || stem[digits] != '-') return std::nullopt;
    return NumberedFile{number, {stem.substr(digits + 1), file, {}}};
}

std::runtime_error stopError(const std::filesystem::path& file, const std::string& message)
{
    return std::runtime_error("tour stop " + file.string() + ": " + message);
}

}  // namespace

std::vector<TourStop> readStops(const std::filesystem::path& folder, const std::map<std::string, TourSetUp>& setUps)
{
    std::error_code error;
    std::vector<NumberedFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".scn") continue;
        auto file = numbered(entry.path());
        if (!file) throw stopError(entry.path(), "the name must start with its number, as 020-lobby.scn");
        files.push_back(std::move(*file));
    }
    // A folder that cannot be opened yields an empty walk with `error` set, so this must come
    // before the test for no files.
    if (error) throw std::runtime_error("cannot read the tour's stops in " + folder.string() + ": " + error.message());
    if (files.empty()) throw std::runtime_error("the tour has no stops in " + folder.string());

    auto byNumber = [](const NumberedFile& a, const NumberedFile& b) { return a.number < b.number; };
    std::sort(files.begin(), files.end(), byNumber);
    auto sameNumber = [](const NumberedFile& a, const NumberedFile& b) { return a.number == b.number; };
    // Twins are neighbours only after the sort; `020-a.scn` and `20-b.scn` both count as 20.
    if (auto twin = std::adjacent_find(files.begin(), files.end(), sameNumber); twin != files.end()) {
        throw stopError(twin->stop.file, "its number is also " + std::next(twin)->stop.file.filename().string() + "'s");
    }
    std::vector<TourStop> stops;
    for (auto& file : files) {
        if (auto setUp = setUps.find(file.stop.name); setUp != setUps.end()) file.stop.setUp = setUp->second;
        stops.push_back(std::move(file.stop));
    }
    // Runs over the finished list, because the loop above passes silently over a set-up that has
    // no stop.
    for (const auto& entry : setUps) {
        const auto& name = entry.first;
        auto named = [&name](const TourStop& stop) { return stop.name == name; };
        if (std::none_of(stops.begin(), stops.end(), named)) {
            throw std::runtime_error("the tour's set-up \"" + name + "\" has no stop file NUMBER-" + name + ".scn in " +
                                     folder.string());
        }
    }
    return stops;
}

int run(const std::vector<TourStop>& stops, const std::filesystem::path& resourceDir,
        const std::filesystem::path& outputFolder, std::ostream& out, std::ostream& errors)
{
    for (const auto& stop : stops) {
        out << "== tour: " << stop.name << " ==\n";
        std::ifstream script(stop.file);
        if (!script) {
            errors << "lobby-sim: cannot read " << stop.file.string() << '\n';
            return 1;
        }
        // Made anew in each round and destroyed at its end, so no two sessions overlap; the
        // runner, declared later, goes first.
        Session session(resourceDir, out);
        if (stop.setUp) stop.setUp(session);
        ScenarioRunner runner(session, EntryTable::hostEntries(), {stop.file.parent_path(), outputFolder});
        // The `file:line` message is already on `errors` by then.
        if (ScriptLoop::runScript(runner, session.transcript(), script, stop.file.string(), errors) != 0) return 1;
    }
    return 0;
}

}  // namespace Tour
