/*
 * Numbers become text once, when an entry is added, so a look-up only hands out views of strings
 * the table already owns.
 */
#include "src/backpack/CatalogueTextTable.h"

void CatalogueTextTable::keepAsTexts(CatalogueTexts& texts)
{
    for (host::Value* value : {&texts.name, &texts.displayid, &texts.discrip}) {
        if (value->isNumber()) *value = value->toString();
    }
}

CatalogueTextView CatalogueTextTable::at(std::uint32_t index) const
{
    if (index >= m_entries.size()) return {};
    const CatalogueTexts& texts = m_entries[index];
    return {texts.name.textView(), texts.displayid.textView(), texts.discrip.textView()};
}
