#pragma once

#include <cstdint>
#include <string>

// What the backpack reads from the host's item catalogue (ItemAttribute),
// and the sounds it plays (HostSound).
namespace BackpackHost {

std::int64_t itemNumber(int attribute, std::int64_t itemId);
std::string itemText(int attribute, std::int64_t itemId);
void playSound(int sound);

}  // namespace BackpackHost
