/*
 * Checks how a folder of numbered scenario files becomes a tour and how the tour is run. Each test
 * writes small files into its own temporary folder and lets Tour::readStops turn them into stops,
 * matching set-up functions to stops by name. Order, names and refusals are checked on what
 * readStops returns or throws; one test goes on to hand the stops to Tour::run and reads its
 * status, output and snapshot folder.
 */
#include "sim/Tour.h"

#include "engine/Log.h"
#include "sim/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class TourTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& script = "tree\n")
    {
        // Names may contain a subfolder, such as "pages/rules.html", and an ofstream does not
        // create missing folders.
        std::filesystem::create_directories((folder.path() / name).parent_path());
        std::ofstream(folder.path() / name) << script;
    }

    std::vector<std::string> names(const std::map<std::string, TourSetUp>& setUps = {}) const
    {
        std::vector<std::string> read;
        for (const auto& stop : Tour::readStops(folder.path(), setUps)) read.push_back(stop.name);
        return read;
    }

    // The message readStops throws, or "" when it reads the folder.
    std::string failure(const std::map<std::string, TourSetUp>& setUps = {}) const
    {
        try {
            Tour::readStops(folder.path(), setUps);
        } catch (const std::runtime_error& e) {
            // Filesystem errors are runtime errors too and end up here as well, so tests compare
            // the message and not just the fact that something was thrown.
            return e.what();
        }
        return "";
    }

    TemporaryFolder folder;
};

TEST_F(TourTest, StopsRunInTheOrderOfTheirNumbersAndOtherFilesAreNotStops)
{
    // Sorted as text, "3-first" would come last; by number the order is 3, 20, 100.
    // "pages/010-x.scn" is named like a stop but lies in a subfolder, so it is not read as one.
    for (const auto* name : {"100-last.scn", "020-lobby.scn", "3-first.scn", "pages/rules.html", "pages/010-x.scn",
                             "notes.txt"}) {
        write(name);
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "lobby", "last"}));
}

TEST_F(TourTest, AStopGetsTheSetUpOfItsName)
{
    write("010-toast.scn");
    write("020-lobby.scn");
    auto stops = Tour::readStops(folder.path(), {{"toast", [](Session&) {}}});
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_TRUE(stops[0].setUp);
    EXPECT_FALSE(stops[1].setUp);
    EXPECT_EQ(stops[1].file, folder.path() / "020-lobby.scn");
}

TEST_F(TourTest, EachStopRunsAfterItsSetUpAndTheFirstFailingStopEndsTheTour)
{
    write("010-first.scn", "expect log: set up\nsnapshot first.svg\n");
    write("020-broken.scn", "tree\ntap nowhere\n");
    write("030-never.scn");
    auto stops = Tour::readStops(folder.path(), {{"first", [](Session&) { engine::logLine("set up"); }}});
    TemporaryFolder snapshots;
    std::ostringstream out;
    std::ostringstream errors;

    EXPECT_EQ(Tour::run(stops, LOBBY_TEST_PB_DIR, snapshots.path(), out, errors), 1);
    EXPECT_NE(out.str().find("== tour: first =="), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(snapshots.path() / "first.svg"));
    EXPECT_NE(errors.str().find("020-broken.scn:2:"), std::string::npos) << errors.str();
    EXPECT_EQ(out.str().find("== tour: never =="), std::string::npos);
}

TEST_F(TourTest, AFolderThatDoesNotSayTheOrderIsRefusedNamingTheFile)
{
    struct Case {
        std::vector<std::string> files;
        std::map<std::string, TourSetUp> setUps;
        std::string says;
    };
    // A name needs digits, a dash and something after the dash. "010" and "10" are the same
    // number, which would leave the order of two stops open, and a set-up whose name matches no
    // stop is refused instead of being skipped.
    const std::vector<Case> cases = {
        {{"010-lobby.scn", "toast.scn"}, {}, "toast.scn: the name must start with its number"},
        {{"010-lobby.scn", "020-.scn"}, {}, "020-.scn: the name must start with its number"},
        {{"010-lobby.scn", "20lobby.scn"}, {}, "20lobby.scn: the name must start with its number"},
        {{"010-lobby.scn", "10-toast.scn"}, {}, "its number is also"},
        {{"010-lobby.scn"}, {{"toast", [](Session&) {}}}, "set-up \"toast\" has no stop file"},
        {{"notes.txt"}, {}, "the tour has no stops"},
    };
    for (const auto& c : cases) {
        // The fixture's folder lasts for the whole test, so files of the previous case would
        // otherwise be read along with this one's.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        for (const auto& file : c.files) write(file);
        EXPECT_NE(failure(c.setUps).find(c.says), std::string::npos) << c.says << ": " << failure(c.setUps);
    }
}

TEST_F(TourTest, AMissingFolderIsRefused)
{
    std::filesystem::remove_all(folder.path());
    EXPECT_NE(failure().find("cannot read the tour's stops in"), std::string::npos) << failure();
}

}  // namespace
