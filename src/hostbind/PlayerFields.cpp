/*
 * Reads and writes the player's numbers straight through the current host, keeping no copy here.
 * The two checked writers touch the field only once a total has passed its check.
 */
#include "src/hostbind/PlayerFields.h"

#include "host/Host.h"
#include "src/util/numbers/CreditAmount.h"

std::int64_t playerNumber(int slot) { return host::current().host_call_get_userinfo(slot).toInt(); }

void setPlayerNumber(int slot, std::int64_t total)
{
    host::current().host_call_set_userinfo(slot, host::Value(total), std::nullopt);
}

std::optional<std::int64_t> writeReplyTotal(int slot, const FieldTable& reply, std::string_view key,
                                            std::string_view what, std::optional<int> flag)
{
    const auto total = creditAmount(reply, key, what);
    // This tests the optional, not the number, so a total of 0 is still written.
    if (total) host::current().host_call_set_userinfo(slot, host::Value(*total), flag);
    return total;
}

std::optional<std::int64_t> raisePlayerNumber(int slot, std::int64_t gain, std::string_view what)
{
    // The sum starts from the host's present value: 100 held and a gain of 20 writes 120.
    const auto total = raisedTotal(playerNumber(slot), gain, what);
    if (total) setPlayerNumber(slot, *total);
    return total;
}
