/*
 * Thin access to the host for the backpack: one catalogue call, converted to a number or text or
 * kept as handed over, and one sound call. Nothing is cached here, so each read asks the host
 * again.
 */
#include "src/backpack/BackpackHostData.h"

#include "host/Host.h"
#include "src/config/ItemAttribute.h"

namespace BackpackHost {

std::int64_t itemNumber(int attribute, std::int64_t itemId)
{
    return host::current().host_call_get_backpackinfo(attribute, itemId).toInt();
}

std::string itemText(int attribute, std::int64_t itemId)
{
    return host::current().host_call_get_backpackinfo(attribute, itemId).toString();
}

CatalogueTexts catalogueTexts(std::int64_t itemId)
{
    auto& host = host::current();
    // Braced: read in the order written, each answer kept as it is.
    return CatalogueTexts{host.host_call_get_backpackinfo(ItemAttribute::NAME, itemId),
                          host.host_call_get_backpackinfo(ItemAttribute::ICON, itemId),
                          host.host_call_get_backpackinfo(ItemAttribute::DESCRIPTION, itemId)};
}

// Any currency other than NONE counts as for sale, not just gold and diamonds.
bool isForSale(std::int64_t itemId) { return itemNumber(ItemAttribute::BUY_CURRENCY, itemId) != ItemCurrency::NONE; }

void playSound(int sound) { host::current().host_play_music(sound); }

}  // namespace BackpackHost
