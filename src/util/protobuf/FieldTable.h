#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct FieldDocument;
struct FieldNode;

enum class FieldKind : std::uint8_t { Null, Bool, Integer, Double, String, List, Table };

// A read-only view of one value in a decoded reply: a protobuf message or a
// web reply's JSON. Copies are cheap and keep the whole document alive.
// Reading never throws: a missing key, an index past the end or a read of
// the wrong kind gives an absent value or the fallback.
class FieldTable {
public:
    class Iterator;

    // An absent value.
    FieldTable() = default;
    FieldTable(std::shared_ptr<const FieldDocument> document, std::uint32_t node);

    FieldKind kind() const;
    bool exists() const { return kind() != FieldKind::Null; }
    bool isNull() const { return !exists(); }
    bool isBool() const { return kind() == FieldKind::Bool; }
    bool isNumber() const { return kind() == FieldKind::Integer || kind() == FieldKind::Double; }
    bool isString() const { return kind() == FieldKind::String; }
    bool isList() const { return kind() == FieldKind::List; }
    bool isTable() const { return kind() == FieldKind::Table; }

    // The member named `key` of a table; absent for anything else. A view
    // that is itself a temporary hands its document on without a copy.
    FieldTable operator[](std::string_view key) const&;
    FieldTable operator[](std::string_view key) &&;
    // The element at `index` of a list (from 0); absent for anything else.
    FieldTable operator[](std::size_t index) const&;
    FieldTable operator[](std::size_t index) &&;

    // Elements of a list or members of a table; 0 for anything else.
    std::size_t size() const;
    // This value's name in the table that holds it; empty otherwise. Valid
    // while the document lives.
    std::string_view key() const;

    // Numbers read from numbers and from texts that are a whole number
    // ("123", not "12a"); a double reads as an integer truncated.
    std::optional<std::int64_t> optInt() const;
    // Also reaches unsigned 64-bit values above the signed range.
    std::optional<std::uint64_t> optUInt() const;
    std::optional<double> optDouble() const;
    // A text, or a number written as text.
    std::optional<std::string> optString() const;
    std::optional<bool> optBool() const;

    std::int64_t asInt(std::int64_t fallback = 0) const;
    std::uint64_t asUInt(std::uint64_t fallback = 0) const { return optUInt().value_or(fallback); }
    double asDouble(double fallback = 0) const { return optDouble().value_or(fallback); }
    std::string asString(std::string_view fallback = "") const;
    bool asBool(bool fallback = false) const { return optBool().value_or(fallback); }

    // The member named `key`, read as (*this)[key].asInt(fallback) and its
    // kin would read it, but without making a view of it (no reference to
    // the document is taken): what record builders use, field after field.
    std::int64_t intAt(std::string_view key, std::int64_t fallback = 0) const;
    std::uint64_t uintAt(std::string_view key, std::uint64_t fallback = 0) const;
    double doubleAt(std::string_view key, double fallback = 0) const;
    std::string stringAt(std::string_view key, std::string_view fallback = "") const;
    bool boolAt(std::string_view key, bool fallback = false) const;

    // The member named `key`, read without making a view of it (no reference
    // to the document is taken): the one read of numbers and texts from
    // outside. T is an integral type, double, bool, std::string_view (a text,
    // valid while the document lives) or std::string (a text, or a number
    // written as one). Numbers come from numbers and from whole-number texts
    // (web replies send "123"). Absent or null gives nothing, silently. A
    // value T cannot hold as it is gives nothing and one log line naming the
    // field: a fraction or a text that is not a whole number where T is
    // integral, a value outside T's range, a value of another kind.
    template <class T>
    std::optional<T> read(std::string_view key) const
    {
        // Through an out-parameter: a std::optional handed back from out of
        // line goes through memory and stalls the next load of it.
        T value{};
        if (readInto(key, value)) return value;
        return std::nullopt;
    }

    // Lists iterate their elements, tables their members (see key()).
    Iterator begin() const;
    Iterator end() const;

    // Absent values become null; a protobuf table leaves out the fields its
    // bytes left out. Protobuf bytes fields may hold text that is not UTF-8:
    // dump with an error handler.
    nlohmann::json toJson() const;

    // std::nullopt when the text is not JSON.
    static std::optional<FieldTable> parseJson(std::string_view text);
    static FieldTable fromJson(const nlohmann::json& value);

private:
    // read<T>'s work, defined for the types it takes.
    template <class T>
    bool readInto(std::string_view key, T& value) const;
    // The member named `key`; null when absent.
    const FieldNode* member(std::string_view key) const;

    std::shared_ptr<const FieldDocument> document_;
    // Into document_'s nodes, which never move; null when absent.
    const FieldNode* node_ = nullptr;
};

class FieldTable::Iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = FieldTable;
    using difference_type = std::ptrdiff_t;
    using pointer = const FieldTable*;
    using reference = const FieldTable&;

    Iterator() = default;

    // Valid until the iterator moves on.
    const FieldTable& operator*() const { return current_; }
    const FieldTable* operator->() const { return &current_; }
    Iterator& operator++();
    Iterator operator++(int)
    {
        Iterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Iterator& other) const { return current_.node_ == other.current_.node_; }

private:
    friend class FieldTable;
    explicit Iterator(FieldTable current) : current_(std::move(current)) {}

    // The element it stands on, moved along in place: stepping and reading
    // take no new reference to the document. It holds its own, so an
    // iterator outlives the view it came from.
    FieldTable current_;
};
