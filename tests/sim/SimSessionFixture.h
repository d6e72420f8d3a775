#pragma once

#include "sim/EntryTable.h"
#include "sim/ScenarioRunner.h"
#include "sim/ScriptLoop.h"
#include "sim/Session.h"
#include "sim/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

// A simulator session over the test descriptor files, running scenario text
// with the test's own entries.
class SimSessionFixture : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<Session>(LOBBY_TEST_PB_DIR, out); }
    void TearDown() override { session.reset(); }

    // Runs `script` as the file "test.scn"; gives the exit status.
    int run(const std::string& script, const EntryTable& entries)
    {
        ScenarioRunner runner(*session, entries, {LOBBY_TEST_DATA_DIR, snapshots.path()});
        std::istringstream in(script);
        return ScriptLoop::runScript(runner, session->transcript(), in, "test.scn", errors);
    }

    // True when `first` was printed, and `second` after it.
    bool printedInOrder(const std::string& first, const std::string& second) const
    {
        auto text = out.str();
        auto at = text.find(first);
        return at != std::string::npos && text.find(second, at + first.size()) != std::string::npos;
    }

    std::ostringstream out;
    std::ostringstream errors;
    TemporaryFolder snapshots;
    std::unique_ptr<Session> session;
};
