#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// What the host's item catalogue says of an item for the screen:
// attributes 1, 2 and 17.
struct CatalogueTexts {
    std::string name;
    std::string displayid;  // the icon id
    std::string discrip;    // the description
};

// The same, read from the table; valid until the table next changes.
struct CatalogueTextView {
    std::string_view name;
    std::string_view displayid;
    std::string_view discrip;
};

// The catalogue's texts of every item record, each kept as the host handed
// it over: a text is moved in, never copied again. A record keeps the index
// of its texts.
class CatalogueTextTable {
public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    void clear() { m_entries.clear(); }
    void reserve(std::size_t entries) { m_entries.reserve(entries); }
    // Adds the texts `read()` answers, made in their place in the table:
    // no move of them after the host's answer.
    template <class Read>
    std::uint32_t add(Read&& read)
    {
        struct MadeInPlace {
            Read& read;
            operator CatalogueTexts() const { return read(); }
        };
        m_entries.emplace_back(MadeInPlace{read});
        return static_cast<std::uint32_t>(m_entries.size() - 1);
    }
    // Empty texts for kNone or an index the table does not hold.
    CatalogueTextView at(std::uint32_t index) const;

private:
    std::vector<CatalogueTexts> m_entries;
};
