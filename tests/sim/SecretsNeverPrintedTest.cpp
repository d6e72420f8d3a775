// Runs the player center's registration and phone-binding scenarios through
// the simulator and reads everything it printed: the password, the
// verification code and the phone number being bound never appear, in clear
// or as the bytes of a request body.
#include "host/CallLine.h"
#include "sim/EntryTable.h"
#include "sim/ScenarioRunner.h"
#include "sim/ScriptLoop.h"
#include "sim/Session.h"
#include "sim/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace {

struct SecretCase {
    const char* scenario;
    std::vector<std::string> secrets;
};

class SecretsNeverPrintedTest : public ::testing::TestWithParam<SecretCase> {};

TEST_P(SecretsNeverPrintedTest, NeitherInClearNorAsBodyBytes)
{
    const auto& c = GetParam();
    const std::string path = std::string(LOBBY_TEST_DATA_DIR) + "/../scenarios/" + c.scenario;
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;

    std::ostringstream out, errors;
    TemporaryFolder snapshots;
    {
        Session session(LOBBY_RESOURCE_DIR, out);
        ScenarioRunner runner(session, EntryTable::hostEntries(), {LOBBY_TEST_DATA_DIR, snapshots.path()});
        ASSERT_EQ(ScriptLoop::runScript(runner, session.transcript(), file, c.scenario, errors), 0) << errors.str();
    }
    const std::string printed = out.str() + errors.str();
    for (const auto& secret : c.secrets) {
        EXPECT_EQ(printed.find(secret), std::string::npos) << secret << " printed in clear";
        const std::string hex = host::CallLine::hex(secret);
        EXPECT_EQ(printed.find(hex), std::string::npos) << secret << " printed as bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerCenter, SecretsNeverPrintedTest,
                         ::testing::Values(SecretCase{"usercenter-register.scn", {"Tide-2024", "Tide-2025"}},
                                           SecretCase{"usercenter-phone.scn", {"13812345678", "1381234567", "4321"}}));

// A `type` or `field` line that does not parse is not echoed either, however
// its words are separated.
TEST(SecretsNeverPrintedTest, NorInABadTypeOrFieldLine)
{
    const std::string lines[] = {
        "type\tpasswordBox\t\"Tide-2024",
        "type passwordBox\t\"Tide-2024\"x",
        "\ttype\tpasswordBox \"Tide-2024",
        "field\t17\t\"Tide-2024",
        "\xEF\xBB\xBFtype passwordBox \"Tide-2024",
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        std::istringstream script(line + "\n");
        std::ostringstream out, errors;
        TemporaryFolder snapshots;
        {
            Session session(LOBBY_RESOURCE_DIR, out);
            ScenarioRunner runner(session, EntryTable::hostEntries(), {LOBBY_TEST_DATA_DIR, snapshots.path()});
            EXPECT_EQ(ScriptLoop::runScript(runner, session.transcript(), script, "bad.scn", errors), 1);
        }
        const std::string printed = out.str() + errors.str();
        EXPECT_EQ(printed.find("Tide-2024"), std::string::npos) << printed;
        EXPECT_NE(printed.find("(line not shown)"), std::string::npos) << printed;
    }
}

}  // namespace
