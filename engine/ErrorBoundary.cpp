/*
 * Hands escaped exceptions to the installed handler, or logs them when there is none.
 */
#include "engine/ErrorBoundary.h"

#include "engine/Log.h"

#include <string>

namespace engine {
namespace {

UncaughtHandler& currentHandler()
{
    // Built on first use, so a handler can be installed even during static initialisation.
    static UncaughtHandler handler;
    return handler;
}

}  // namespace

void setUncaughtHandler(UncaughtHandler handler) { currentHandler() = std::move(handler); }

void reportUncaught(std::exception_ptr error)
{
    if (auto& handler = currentHandler()) {
        try {
            handler(error);
        } catch (...) {
            // Swallowed here, since this runs inside runGuarded's catch block and a throw would
            // reach its caller.
            logLine("error handler threw while reporting an error");
        }
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        logLine(std::string("uncaught error: ") + e.what());
    } catch (...) {
        logLine("uncaught error of unknown type");
    }
}

}  // namespace engine
