#include "src/update/Launcher.h"

#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "src/update/ScriptErrorHook.h"
#include "src/util/numbers/RandomSource.h"

#include <stdexcept>

Launcher& Launcher::shared()
{
    static Launcher launcher;
    return launcher;
}

bool Launcher::load(const GameInitFunction& GameInit)
{
    if (hasRun_) {
        engine::logLine("launcher: already launched; nothing to do");
        return false;
    }
    // Set before GameInit runs, so a failed start also counts as run.
    hasRun_ = true;
    engine::setUncaughtHandler([](std::exception_ptr error) { script_error_hook(std::move(error)); });
    RandomSource::shared().seedFromEntropy();
    try {
        if (!GameInit) throw std::runtime_error("launcher: no game initialisation was given");
        GameInit();
    } catch (...) {
        auto error = script_error_hook(std::current_exception());
        // The type tells the uncaught handler that this error needs no second report.
        throw ReportedError(errorMessageOf(error), error);
    }
    return true;
}
