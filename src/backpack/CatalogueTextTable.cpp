#include "src/backpack/CatalogueTextTable.h"

void CatalogueTextTable::clear()
{
    m_chars.clear();
    m_bounds.clear();
}

void CatalogueTextTable::reserve(std::size_t entries) { m_bounds.reserve(entries); }

std::uint32_t CatalogueTextTable::add(const CatalogueTexts& texts)
{
    std::array<std::size_t, 4> bounds{};
    bounds[0] = m_chars.size();
    m_chars += texts.name;
    bounds[1] = m_chars.size();
    m_chars += texts.displayid;
    bounds[2] = m_chars.size();
    m_chars += texts.discrip;
    bounds[3] = m_chars.size();
    m_bounds.push_back(bounds);
    return static_cast<std::uint32_t>(m_bounds.size() - 1);
}

CatalogueTextView CatalogueTextTable::at(std::uint32_t index) const
{
    if (index >= m_bounds.size()) return {};
    const auto& b = m_bounds[index];
    const std::string_view chars = m_chars;
    return {chars.substr(b[0], b[1] - b[0]), chars.substr(b[1], b[2] - b[1]), chars.substr(b[2], b[3] - b[2])};
}
