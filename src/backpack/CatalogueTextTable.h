#pragma once

#include "host/Value.h"
#include "src/util/lists/MadeInPlace.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the host's item catalogue says of an item for the screen:
// attributes 1, 2 and 17, as the host answered them.
struct CatalogueTexts {
    host::Value name{std::string()};
    host::Value displayid{std::string()};  // the icon id
    host::Value discrip{std::string()};    // the description
};

// The same, read from the table; valid until the table next changes.
struct CatalogueTextView {
    std::string_view name;
    std::string_view displayid;
    std::string_view discrip;
};

// The catalogue's texts of every item record, each kept as the host handed
// it over: the host's answer is made in its place in the table and never
// moved or copied again. A record keeps the index of its texts.
class CatalogueTextTable {
public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    void clear() { m_entries.clear(); }
    void reserve(std::size_t entries) { m_entries.reserve(entries); }
    // Adds the texts `read()` answers, made in their place in the table.
    // A number among them is kept as its text.
    template <class Read>
    std::uint32_t add(Read read)
    {
        keepAsTexts(m_entries.emplace_back(MadeInPlace<Read>{std::move(read)}));
        return static_cast<std::uint32_t>(m_entries.size() - 1);
    }
    // Empty texts for kNone or an index the table does not hold.
    CatalogueTextView at(std::uint32_t index) const;

private:
    static void keepAsTexts(CatalogueTexts& texts);

    std::vector<CatalogueTexts> m_entries;
};
