/*
 * Asks the current host anew on each call and keeps no copy; the number and text look-ups differ
 * only in converting the answer.
 */
#include "src/backpack/BackpackHostData.h"

#include "host/Host.h"

namespace BackpackHost {

std::int64_t itemNumber(int attribute, std::int64_t itemId)
{
    return host::current().host_call_get_backpackinfo(attribute, itemId).toInt();
}

std::string itemText(int attribute, std::int64_t itemId)
{
    return host::current().host_call_get_backpackinfo(attribute, itemId).toString();
}

void playSound(int sound) { host::current().host_play_music(sound); }

}  // namespace BackpackHost
