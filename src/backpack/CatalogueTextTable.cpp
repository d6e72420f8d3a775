/*
 * Packs the three texts of each entry end to end into large character blocks and finds them again
 * by entry index. add() takes room through roomFor(), copies the characters and records the start
 * and the three lengths; at() cuts the three views back out of that run.
 */
#include "src/backpack/CatalogueTextTable.h"

#include <algorithm>
#include <cstring>

void CatalogueTextTable::clear()
{
    m_blocks.clear();
    m_free = nullptr;
    m_freeChars = 0;
    m_entries.clear();
}

void CatalogueTextTable::reserve(std::size_t entries) { m_entries.reserve(entries); }

char* CatalogueTextTable::roomFor(std::size_t chars)
{
    // The rest of the current block is given up here: with 100 characters left, a request for 101
    // opens a new block and those 100 stay unused.
    if (chars > m_freeChars) {
        // A text longer than a block gets a block of its own size.
        const std::size_t blockChars = std::max(kBlockChars, chars);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(blockChars));
        m_free = m_blocks.back().get();
        m_freeChars = blockChars;
    }
    char* room = m_free;
    m_free += chars;
    m_freeChars -= chars;
    return room;
}

std::uint32_t CatalogueTextTable::add(const CatalogueTexts& texts)
{
    char* next = roomFor(texts.name.size() + texts.displayid.size() + texts.discrip.size());
    m_entries.push_back({next, texts.name.size(), texts.displayid.size(), texts.discrip.size()});
    for (const std::string* text : {&texts.name, &texts.displayid, &texts.discrip}) {
        // Never from or to null, not even for no characters.
        if (text->empty()) continue;
        std::memcpy(next, text->data(), text->size());
        next += text->size();
    }
    return static_cast<std::uint32_t>(m_entries.size() - 1);
}

CatalogueTextView CatalogueTextTable::at(std::uint32_t index) const
{
    // kNone is the largest 32-bit value, so this one bound check answers it too.
    if (index >= m_entries.size()) return {};
    const Entry& e = m_entries[index];
    const std::string_view chars(e.start, e.nameLength + e.displayidLength + e.discripLength);
    return {chars.substr(0, e.nameLength), chars.substr(e.nameLength, e.displayidLength),
            chars.substr(e.nameLength + e.displayidLength)};
}
