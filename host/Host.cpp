/*
 * Holds the one installed Host, shared with whoever else owns it; setCurrent() replaces it.
 */
#include "host/Host.h"

#include "engine/Log.h"

#include <cstdlib>

namespace host {
namespace {

std::shared_ptr<Host>& installed()
{
    static std::shared_ptr<Host> host;
    return host;
}

}  // namespace

Host& current()
{
    auto& host = installed();
    if (!host) {
        engine::logLine("no host installed: host::setCurrent must run before the system is used");
        std::abort();
    }
    // The reference is good only while something still owns this host, so don't keep it across
    // setCurrent().
    return *host;
}

void setCurrent(std::shared_ptr<Host> host) { installed() = std::move(host); }

bool hasCurrent() { return installed() != nullptr; }

}  // namespace host
