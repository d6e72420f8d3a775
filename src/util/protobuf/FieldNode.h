#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class FieldKind : std::uint8_t { Null, Bool, Integer, Double, String, List, Table };

// One value of a document. A list's or table's children lie side by side
// from `first`; a text points into memory the document keeps alive.
struct FieldNode {
    union {
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger;  // when isUnsigned: only above the int64 range
        double number;
        bool boolean;
        const char* text;
        std::uint32_t first;
    };
    // The member's name in its table; null for list elements and the root.
    const std::string* key = nullptr;
    // Text length or number of children.
    std::uint32_t size = 0;
    FieldKind kind = FieldKind::Null;
    bool isUnsigned = false;
    // The key's length (kLongKey for names that long or longer) and first
    // character, so that a look-up passes over the other members without
    // reaching their names.
    std::uint8_t keyLength = 0;
    char keyFirst = 0;

    static constexpr std::uint8_t kLongKey = UINT8_MAX;
    static std::uint8_t shortLength(std::size_t length)
    {
        return length < kLongKey ? static_cast<std::uint8_t>(length) : kLongKey;
    }
    static char firstOf(std::string_view name) { return name.empty() ? '\0' : name.front(); }
    void setKey(const std::string& name)
    {
        key = &name;
        keyLength = shortLength(name.size());
        keyFirst = firstOf(name);
    }

    void setUnsigned(std::uint64_t value)
    {
        isUnsigned = value > static_cast<std::uint64_t>(INT64_MAX);
        if (isUnsigned) {
            unsignedInteger = value;
        } else {
            integer = static_cast<std::int64_t>(value);
        }
    }
};
static_assert(sizeof(FieldNode) == 24, "a reply of a thousand items makes many thousand nodes");
