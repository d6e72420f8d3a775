/*
 * Passes player numbers by slot to and from the host at each call, caching nothing here.
 */
#include "src/hostbind/PlayerFields.h"

#include "host/Host.h"

std::int64_t playerNumber(int slot) { return host::current().host_call_get_userinfo(slot).toInt(); }

void setPlayerNumber(int slot, std::int64_t total)
{
    host::current().host_call_set_userinfo(slot, host::Value(total), std::nullopt);
}
