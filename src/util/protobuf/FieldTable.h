#pragma once

#include "src/util/protobuf/FieldDocument.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// A read-only view of one value in a decoded reply: a protobuf message or a
// web reply's JSON. Copies are cheap and keep the whole document alive.
// Reading never throws: a missing key, an index past the end or a read of
// the wrong kind gives an absent value or the fallback. A view is read by one
// thread at a time: a look-up remembers where it found its member.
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
        // Inline up to the usual case, a whole number that fits: the key is
        // then a constant and the look-up compares with it directly.
        const FieldNode* node = member(key);
        if (!node) return std::nullopt;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (node->kind == FieldKind::Integer && !node->isUnsigned && std::in_range<T>(node->integer)) {
                return static_cast<T>(node->integer);
            }
        }
        return readOther<T>(*node, key);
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
    // read<T> of a member other than a fitting whole number, defined for the
    // types it takes.
    template <class T>
    static std::optional<T> readOther(const FieldNode& node, std::string_view key);

    // Names mostly differ in length or first character, which the node holds
    // itself; only a member that agrees in both has its name reached, and
    // that is nearly always the one looked for.
    static bool sameKey(const FieldNode& member, std::string_view wanted, std::uint8_t wantedLength, char wantedFirst)
    {
        if (member.keyLength != wantedLength || member.keyFirst != wantedFirst) return false;
        const std::string& name = *member.key;
        // Only long names need their own length compared.
        if (wantedLength == FieldNode::kLongKey && name.size() != wanted.size()) return false;
        return wanted.size() <= 1 ||
               std::char_traits<char>::compare(name.data() + 1, wanted.data() + 1, wanted.size() - 1) == 0;
    }

    // The member named `key`, as its index in the document; 0 (the root,
    // never a member) when absent. The search starts just past the member
    // found last and wraps round: readers take a table's fields in about the
    // order it lists them, so the one wanted next is nearly always the next
    // one there.
    std::uint32_t memberIndex(std::string_view key) const
    {
        if (!node_ || node_->kind != FieldKind::Table) return 0;
        const FieldNode* members = document_->nodes.data() + node_->first;
        const std::uint32_t count = node_->size;
        const std::uint8_t keyLength = FieldNode::shortLength(key.size());
        const char keyFirst = FieldNode::firstOf(key);
        std::uint32_t place = resumeAt_ < count ? resumeAt_ : 0;
        for (std::uint32_t left = count; left > 0; --left) {
            if (sameKey(members[place], key, keyLength, keyFirst)) {
                resumeAt_ = place + 1;
                return node_->first + place;
            }
            if (++place == count) place = 0;
        }
        return 0;
    }

    // The member named `key`; null when absent.
    const FieldNode* member(std::string_view key) const
    {
        const std::uint32_t child = memberIndex(key);
        return child == 0 ? nullptr : &document_->nodes[child];
    }

    std::shared_ptr<const FieldDocument> document_;
    // Into document_'s nodes, which never move; null when absent.
    const FieldNode* node_ = nullptr;
    // Where the next look-up of a member starts, from the table's first;
    // kept as an iterator moves on, since a list's tables share a shape.
    mutable std::uint32_t resumeAt_ = 0;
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
