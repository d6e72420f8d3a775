#include "src/ui/web/BusyIndicator.h"

#include "host/Host.h"

std::shared_ptr<BusyIndicator> BusyIndicator::show() { return std::make_shared<BusyIndicator>(); }

BusyIndicator::BusyIndicator() { host::current().host_set_wait_state(1); }

BusyIndicator::~BusyIndicator()
{
    // A request dropped while the engine shuts down may outlive the host.
    if (host::hasCurrent()) host::current().host_set_wait_state(0);
}
