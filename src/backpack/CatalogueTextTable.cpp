#include "src/backpack/CatalogueTextTable.h"

CatalogueTextView CatalogueTextTable::at(std::uint32_t index) const
{
    if (index >= m_entries.size()) return {};
    const CatalogueTexts& texts = m_entries[index];
    return {texts.name, texts.displayid, texts.discrip};
}
