#pragma once

#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "host/RecordingHost.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

// A host that keeps the texts handed to the crash reporter and the crash
// log as they came (the recorded call lines escape them).
class CrashCapturingHost : public host::RecordingHost {
public:
    struct Report {
        std::string message;
        std::string traceback;
    };
    void report_script_exception(const std::string& message, const std::string& traceback) override
    {
        reports.push_back({message, traceback});
        RecordingHost::report_script_exception(message, traceback);
    }
    void host_crash_log(const std::string& text) override
    {
        crashLogs.push_back(text);
        RecordingHost::host_crash_log(text);
    }
    void host_print_error_info(const std::string& text) override
    {
        printedErrors.push_back(text);
        RecordingHost::host_print_error_info(text);
    }

    std::vector<Report> reports;
    std::vector<std::string> crashLogs;
    std::vector<std::string> printedErrors;
};

// A running scene, a capturing host and the log kept in `log`; the engine's
// error handler is put back when the test ends.
class ErrorHookTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        host = std::make_shared<CrashCapturingHost>();
        host::setCurrent(host);
    }

    void TearDown() override
    {
        engine::setUncaughtHandler(nullptr);
        EngineTest::TearDown();
        host::setCurrent(nullptr);
    }

    std::shared_ptr<CrashCapturingHost> host;
    std::vector<std::string> log;
    engine::ScopedLogSink sink{[this](std::string_view line) { log.emplace_back(line); }};
};
