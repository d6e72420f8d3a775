#pragma once

#include "src/backpack/CatalogueTextTable.h"

#include <cstdint>
#include <string>

// What the backpack reads from the host's item catalogue (ItemAttribute),
// and the sounds it plays (HostSound).
namespace BackpackHost {

std::int64_t itemNumber(int attribute, std::int64_t itemId);
std::string itemText(int attribute, std::int64_t itemId);
// The name, icon id and description, read in that order; each text is kept
// as the host hands it over.
CatalogueTexts catalogueTexts(std::int64_t itemId);
// Whether the item can be bought (its buy currency is not "none").
bool isForSale(std::int64_t itemId);
void playSound(int sound);

}  // namespace BackpackHost
