#pragma once

#include "host/RecordingHost.h"
#include "src/net/CommandHandler.h"
#include "tests/support/EngineTest.h"

#include <memory>

// A running scene and a recording host wired to the command channel as the
// game's initialisation wires the real one.
class SystemTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        host = std::make_shared<host::RecordingHost>();
        host::setCurrent(host);
        CommandHandler::funcRegistReceiveInterface2Host();
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty()) << "a reply listener outlived its test";
        EXPECT_TRUE(CommandHandler::ConnectionBrokenListener().empty()) << "a connection-loss listener outlived its test";
        host::setCurrent(nullptr);
        host.reset();
    }

    std::shared_ptr<host::RecordingHost> host;
};
