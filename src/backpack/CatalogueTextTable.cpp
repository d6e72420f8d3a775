#include "src/backpack/CatalogueTextTable.h"

#include <utility>

std::uint32_t CatalogueTextTable::add(CatalogueTexts texts)
{
    m_entries.push_back(std::move(texts));
    return static_cast<std::uint32_t>(m_entries.size() - 1);
}

CatalogueTextView CatalogueTextTable::at(std::uint32_t index) const
{
    if (index >= m_entries.size()) return {};
    const CatalogueTexts& texts = m_entries[index];
    return {texts.name, texts.displayid, texts.discrip};
}
