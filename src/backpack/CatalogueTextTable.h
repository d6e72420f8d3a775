#pragma once

#include <cstdint>
#include <limits>
#include <memory>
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

// The same, read from the table; valid until the table is cleared.
struct CatalogueTextView {
    std::string_view name;
    std::string_view displayid;
    std::string_view discrip;
};

// The catalogue's texts of every item record, in a few large blocks of
// characters, so that a list of a hundred thousand items costs a few
// allocations rather than one a text. A block is never moved or grown once
// written: adding copies no earlier text. A record keeps the index of its
// texts.
class CatalogueTextTable {
public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t kBlockChars = 64 * 1024;

    void clear();
    void reserve(std::size_t entries);
    std::uint32_t add(const CatalogueTexts& texts);
    // Empty texts for kNone or an index the table does not hold.
    CatalogueTextView at(std::uint32_t index) const;

private:
    struct Entry {
        const char* start = nullptr;  // the name, then the icon id, then the description
        std::size_t nameLength = 0;
        std::size_t displayidLength = 0;
        std::size_t discripLength = 0;
    };

    // Room for `chars` characters in a row, in the last block or a new one.
    char* roomFor(std::size_t chars);

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_free = nullptr;  // the last block's unused characters
    std::size_t m_freeChars = 0;
    std::vector<Entry> m_entries;
};
