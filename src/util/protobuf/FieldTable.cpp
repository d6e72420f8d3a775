#include "src/util/protobuf/FieldTable.h"

#include "engine/JsonDepth.h"
#include "engine/Log.h"
#include "src/util/protobuf/FieldDocument.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Node 0 is always a document's root, never a child, so it marks "none".
constexpr std::uint32_t kNoChild = 0;

// The text counts only when the number uses it up to its last character: "123" gives 123, while
// "12a" stops at the 'a' and gives nothing. std::from_chars skips no leading blanks and takes no
// plus sign, so " 5" and "+5" are refused too, as is a number outside the type's range.
template <class Number>
std::optional<Number> parseWhole(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// std::from_chars also reads "inf" and "nan" as numbers; the finite check turns those texts away.
// A Double node that holds such a value is still returned as it is by doubleOf.
std::optional<double> parseDouble(std::string_view text)
{
    auto value = parseWhole<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string_view textOf(const FieldNode& node) { return {node.text, node.size}; }

}  // namespace

// The order of the members matters here: document_ is declared before node_, so it has taken over
// the pointer by the time node_ is worked out from it. The parameter is empty by then. `node` must
// be an index inside the vector, as it is not checked.
FieldTable::FieldTable(std::shared_ptr<const FieldDocument> document, std::uint32_t node)
    : document_(std::move(document)), node_(&document_->nodes[node])
{
}

// A view without a node and a node that holds a JSON null give the same answer, so callers cannot
// tell a missing member from a null one.
FieldKind FieldTable::kind() const { return node_ ? node_->kind : FieldKind::Null; }

namespace {

std::uint32_t elementIndex(const FieldNode* list, std::size_t index)
{
    // The index is compared at its full width before it is narrowed to 32 bits, so a huge index
    // cannot wrap round to a valid element.
    if (!list || list->kind != FieldKind::List || index >= list->size) return kNoChild;
    return list->first + static_cast<std::uint32_t>(index);
}

}  // namespace

FieldTable FieldTable::operator[](std::string_view key) const&
{
    std::uint32_t child = memberIndex(key);
    return child == kNoChild ? FieldTable{} : FieldTable(document_, child);
}

FieldTable FieldTable::operator[](std::string_view key) &&
{
    std::uint32_t child = memberIndex(key);
    return child == kNoChild ? FieldTable{} : FieldTable(std::move(document_), child);
}

FieldTable FieldTable::operator[](std::size_t index) const&
{
    std::uint32_t child = elementIndex(node_, index);
    return child == kNoChild ? FieldTable{} : FieldTable(document_, child);
}

FieldTable FieldTable::operator[](std::size_t index) &&
{
    std::uint32_t child = elementIndex(node_, index);
    return child == kNoChild ? FieldTable{} : FieldTable(std::move(document_), child);
}

// The kind is asked first because a text keeps its length in the same field, and because a list or
// table kind implies that there is a node.
std::size_t FieldTable::size() const { return isList() || isTable() ? node_->size : 0; }

std::string_view FieldTable::key() const
{
    return node_ && node_->key ? std::string_view(*node_->key) : std::string_view();
}

namespace {

// The readers, over a node that may be null (absent). readInt has no
// std::optional, which costs a store-forwarding stall on the hottest read.
bool readInt(const FieldNode* absentOrNode, std::int64_t& value)
{
    if (!absentOrNode) return false;
    const FieldNode& node = *absentOrNode;
    switch (node.kind) {
    case FieldKind::Integer:
        // A value above the int64 range counts as unreadable. Whatever `value` holds after a false
        // result is not to be used.
        value = node.integer;
        return !node.isUnsigned;
    case FieldKind::Double:
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well. The upper bound is exclusive because 2^63 itself does not fit. The cast then cuts
        // towards zero: 3.9 gives 3 and -3.9 gives -3.
        if (!(node.number >= -0x1p63 && node.number < 0x1p63)) return false;
        value = static_cast<std::int64_t>(node.number);
        return true;
    case FieldKind::String: {
        auto parsed = parseWhole<std::int64_t>(textOf(node));
        if (parsed) value = *parsed;
        return parsed.has_value();
    }
    default:
        return false;
    }
}

std::int64_t intOf(const FieldNode* node, std::int64_t fallback)
{
    // Left without a value on purpose of speed is no hazard to the result: it is read only after
    // readInt has returned true and so has set it.
    std::int64_t value;
    return readInt(node, value) ? value : fallback;
}

std::optional<std::uint64_t> uintOf(const FieldNode* absentOrNode)
{
    if (!absentOrNode) return std::nullopt;
    const FieldNode& node = *absentOrNode;
    switch (node.kind) {
    case FieldKind::Integer:
        if (node.isUnsigned) return node.unsignedInteger;
        // A negative number is absent instead of wrapping round to a large unsigned one. The text
        // "-1" ends the same way, since std::from_chars takes no minus sign for an unsigned type.
        if (node.integer < 0) return std::nullopt;
        return static_cast<std::uint64_t>(node.integer);
    case FieldKind::Double:
        // All negative fractions are refused, even those that would truncate to 0: -0.5 is absent
        // here, while readInt gives 0 for it.
        if (!(node.number >= 0 && node.number < 0x1p64)) return std::nullopt;
        return static_cast<std::uint64_t>(node.number);
    case FieldKind::String:
        return parseWhole<std::uint64_t>(textOf(node));
    default:
        return std::nullopt;
    }
}

std::optional<double> doubleOf(const FieldNode* absentOrNode)
{
    if (!absentOrNode) return std::nullopt;
    const FieldNode& node = *absentOrNode;
    switch (node.kind) {
    case FieldKind::Integer:
        // A double holds whole numbers exactly up to 2^53; larger ones may come out rounded.
        return node.isUnsigned ? static_cast<double>(node.unsignedInteger) : static_cast<double>(node.integer);
    case FieldKind::Double:
        return node.number;
    case FieldKind::String:
        return parseDouble(textOf(node));
    default:
        return std::nullopt;
    }
}

std::optional<std::string> stringOf(const FieldNode* absentOrNode)
{
    if (!absentOrNode) return std::nullopt;
    const FieldNode& node = *absentOrNode;
    switch (node.kind) {
    case FieldKind::String:
        return std::string(textOf(node));
    case FieldKind::Integer:
        return node.isUnsigned ? std::to_string(node.unsignedInteger) : std::to_string(node.integer);
    case FieldKind::Double: {
        char buffer[32];
        // Without a format, std::to_chars writes the shortest text that reads back as the same
        // double, so 0.1 becomes "0.1" and 5.0 becomes "5". At most 24 characters are needed,
        // which the buffer holds.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, node.number);
        if (error != std::errc{}) return std::nullopt;
        return std::string(buffer, end);
    }
    default:
        return std::nullopt;
    }
}

// The fallback stands in for an absent value or a kind without a text form. An empty text is a
// value and is returned as such.
std::string stringOr(const FieldNode* node, std::string_view fallback)
{
    auto text = stringOf(node);
    return text ? std::move(*text) : std::string(fallback);
}

// Nothing is converted to a bool: the integer 1 and the text "true" both give an absent value.
std::optional<bool> boolOf(const FieldNode* node)
{
    if (!node || node->kind != FieldKind::Bool) return std::nullopt;
    return node->boolean;
}

}  // namespace

std::optional<std::int64_t> FieldTable::optInt() const
{
    std::int64_t value;
    return readInt(node_, value) ? std::optional(value) : std::nullopt;
}

std::int64_t FieldTable::asInt(std::int64_t fallback) const { return intOf(node_, fallback); }
std::optional<std::uint64_t> FieldTable::optUInt() const { return uintOf(node_); }
std::optional<double> FieldTable::optDouble() const { return doubleOf(node_); }
std::optional<std::string> FieldTable::optString() const { return stringOf(node_); }
std::optional<bool> FieldTable::optBool() const { return boolOf(node_); }
std::string FieldTable::asString(std::string_view fallback) const { return stringOr(node_, fallback); }

namespace {

// Cold: a refusal is rare, and its text need not be built on the hot path.
[[gnu::noinline, gnu::cold]] void logRefused(std::string_view key, std::string_view why)
{
    engine::logLine("reply field \"" + std::string(key) + "\" refused: " + std::string(why));
}

template <class T>
std::string rangeText()
{
    return "outside " + std::to_string(std::numeric_limits<T>::min()) + ".." +
           std::to_string(std::numeric_limits<T>::max());
}

std::string shortest(double number)
{
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}

template <class T, class Wide>
std::optional<T> fitted(Wide value, std::string_view key)
{
    if (std::in_range<T>(value)) return static_cast<T>(value);
    logRefused(key, std::to_string(value) + " is " + rangeText<T>());
    return std::nullopt;
}

template <class T>
std::optional<T> integralOf(const FieldNode& node, std::string_view key)
{
    switch (node.kind) {
    case FieldKind::Integer:
        if (node.isUnsigned) return fitted<T>(node.unsignedInteger, key);
        return fitted<T>(node.integer, key);
    case FieldKind::Double: {
        const double number = node.number;
        // Both bounds are powers of two, exact as doubles.
        constexpr double below = static_cast<double>(std::numeric_limits<T>::min());
        const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!(number >= below && number < above)) {
            logRefused(key, std::isfinite(number) ? shortest(number) + " is " + rangeText<T>() : "not finite");
            return std::nullopt;
        }
        if (std::trunc(number) != number) {
            logRefused(key, shortest(number) + " is not a whole number");
            return std::nullopt;
        }
        return static_cast<T>(number);
    }
    case FieldKind::String: {
        const std::string_view text = textOf(node);
        if (!text.empty() && text.front() == '-') {
            if (auto value = parseWhole<std::int64_t>(text)) return fitted<T>(*value, key);
        } else if (auto value = parseWhole<std::uint64_t>(text)) {
            return fitted<T>(*value, key);
        }
        // The text itself stays out of the log: it may be anything.
        logRefused(key, "a text that is not a whole number within 64 bits");
        return std::nullopt;
    }
    case FieldKind::Null:
        return std::nullopt;
    default:
        logRefused(key, "not a number");
        return std::nullopt;
    }
}

}  // namespace

template <class T>
std::optional<T> FieldTable::readOther(const FieldNode& node, std::string_view key)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (node.kind == FieldKind::Bool) return node.boolean;
        if (node.kind != FieldKind::Null) logRefused(key, "not a boolean");
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        return integralOf<T>(node, key);
    } else if constexpr (std::is_same_v<T, double>) {
        auto number = doubleOf(&node);
        if (!number && node.kind != FieldKind::Null) logRefused(key, "not a finite number");
        if (number && !std::isfinite(*number)) {
            logRefused(key, "not finite");
            return std::nullopt;
        }
        return number;
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        if (node.kind == FieldKind::String) return textOf(node);
        if (node.kind != FieldKind::Null) logRefused(key, "not a text");
        return std::nullopt;
    } else {
        static_assert(std::is_same_v<T, std::string>, "read<T>: an integral type, double, bool or a text");
        auto text = stringOf(&node);
        if (!text && node.kind != FieldKind::Null) logRefused(key, "not a text");
        return text;
    }
}

template std::optional<signed char> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<unsigned char> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<short> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<unsigned short> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<int> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<unsigned> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<long> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<unsigned long> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<long long> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<unsigned long long> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<bool> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<double> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<std::string_view> FieldTable::readOther(const FieldNode&, std::string_view);
template std::optional<std::string> FieldTable::readOther(const FieldNode&, std::string_view);

FieldTable::Iterator FieldTable::begin() const
{
    // end() gives the same default iterator for these kinds, so a loop over a plain or absent
    // value ends before its first step.
    if (!isList() && !isTable()) return Iterator();
    // The copy carries a reference to the document, which keeps it alive for the iterator. Only
    // the node is then moved to the first child: with `first` 5 and `size` 3, begin stands on node
    // 5 and end on node 8. For an empty list both stand on the same node.
    FieldTable first = *this;
    first.node_ = document_->nodes.data() + node_->first;
    return Iterator(std::move(first));
}

FieldTable::Iterator FieldTable::end() const
{
    if (!isList() && !isTable()) return Iterator();
    // Only compared with, never read: it needs no reference to the document.
    FieldTable pastLast;
    pastLast.node_ = document_->nodes.data() + node_->first + node_->size;
    return Iterator(std::move(pastLast));
}

FieldTable::Iterator& FieldTable::Iterator::operator++()
{
    // Stepping a bare pointer works because siblings lie side by side. Nothing checks the bound
    // here, so the caller has to compare with end() first.
    ++current_.node_;
    return *this;
}

nlohmann::json FieldTable::toJson() const
{
    nlohmann::json result;
    if (!node_) return result;
    const auto& nodes = document_->nodes;
    // An explicit stack: a web document may nest deeper than the call stack allows.
    const auto self = static_cast<std::uint32_t>(node_ - nodes.data());
    std::vector<std::pair<std::uint32_t, nlohmann::json*>> pending{{self, &result}};
    while (!pending.empty()) {
        auto [index, target] = pending.back();
        pending.pop_back();
        const FieldNode& node = nodes[index];
        switch (node.kind) {
        case FieldKind::Null:
            break;
        case FieldKind::Bool:
            *target = node.boolean;
            break;
        case FieldKind::Integer:
            if (node.isUnsigned) {
                *target = node.unsignedInteger;
            } else {
                *target = node.integer;
            }
            break;
        case FieldKind::Double:
            *target = node.number;
            break;
        case FieldKind::String:
            *target = std::string(textOf(node));
            break;
        case FieldKind::List: {
            *target = nlohmann::json::array_t(node.size);
            auto& list = target->get_ref<nlohmann::json::array_t&>();
            for (std::uint32_t i = 0; i < node.size; ++i) pending.emplace_back(node.first + i, &list[i]);
            break;
        }
        case FieldKind::Table: {
            *target = nlohmann::json::object();
            auto& table = target->get_ref<nlohmann::json::object_t&>();
            for (std::uint32_t child = node.first; child < node.first + node.size; ++child) {
                // A field the bytes left out stays out, as the wire has it.
                if (document_->listsAbsentMembers && nodes[child].kind == FieldKind::Null) continue;
                pending.emplace_back(child, &table[*nodes[child].key]);
            }
            break;
        }
        }
    }
    return result;
}

namespace {

FieldTable tableOfJson(nlohmann::json value)
{
    auto document = std::make_shared<FieldDocument>();
    // The value has to be in its final place before any node is made: keys and texts will point
    // straight into it.
    document->json = std::move(value);
    // Breadth first: each node's children are appended together, and the
    // node vector itself is the work queue.
    std::vector<const nlohmann::json*> sources{&document->json};
    auto& nodes = document->nodes;
    // The root. From here on sources[i] is the JSON value that node i is made from, so whatever
    // adds a node must add its source too.
    nodes.emplace_back();
    // For {"a":[1,2],"b":true} the root is node 0, "a" and "b" are nodes 1 and 2, and the elements
    // of "a" follow as 3 and 4. The loop ends when no node has added further children.
    for (std::uint32_t index = 0; index < nodes.size(); ++index) {
        const nlohmann::json& source = *sources[index];
        // Worked on as a copy, since adding children may move the vector and leave a reference
        // dangling. The copy keeps the key that the parent has already set, and it is written back
        // after the switch.
        FieldNode node = nodes[index];
        switch (source.type()) {
        case nlohmann::json::value_t::boolean:
            node.kind = FieldKind::Bool;
            node.boolean = source.get<bool>();
            break;
        case nlohmann::json::value_t::number_integer:
            node.kind = FieldKind::Integer;
            node.integer = source.get<std::int64_t>();
            break;
        case nlohmann::json::value_t::number_unsigned:
            node.kind = FieldKind::Integer;
            // The JSON library keeps non-negative whole numbers as unsigned when it parses.
            // setUnsigned stores those within the int64 range as plain integers, so only larger
            // ones are marked unsigned.
            node.setUnsigned(source.get<std::uint64_t>());
            break;
        case nlohmann::json::value_t::number_float:
            node.kind = FieldKind::Double;
            node.number = source.get<double>();
            break;
        case nlohmann::json::value_t::string: {
            const auto& text = source.get_ref<const std::string&>();
            node.kind = FieldKind::String;
            node.text = text.data();
            node.size = static_cast<std::uint32_t>(text.size());
            break;
        }
        case nlohmann::json::value_t::array:
            node.kind = FieldKind::List;
            node.first = static_cast<std::uint32_t>(nodes.size());
            node.size = static_cast<std::uint32_t>(source.size());
            for (const auto& element : source) {
                nodes.emplace_back();
                sources.push_back(&element);
            }
            break;
        case nlohmann::json::value_t::object:
            node.kind = FieldKind::Table;
            node.first = static_cast<std::uint32_t>(nodes.size());
            node.size = static_cast<std::uint32_t>(source.size());
            // `key` refers to the name inside the object itself, and setKey stores its address. A
            // copy made by the loop would leave the node pointing at a dead string.
            for (const auto& [key, member] : source.get_ref<const nlohmann::json::object_t&>()) {
                nodes.emplace_back().setKey(key);
                sources.push_back(&member);
            }
            break;
        default:  // null, binary, discarded: absent
            break;
        }
        nodes[index] = node;
    }
    return FieldTable(std::move(document), 0);
}

}  // namespace

std::optional<FieldTable> FieldTable::parseJson(std::string_view text)
{
    auto value = engine::parseJsonWithinDepth(text, "a JSON text");
    // Only a discarded value gives std::nullopt. A parsed JSON null gives a view whose kind is
    // Null, so the caller can tell the two apart.
    if (value.is_discarded()) return std::nullopt;
    return tableOfJson(std::move(value));
}

FieldTable FieldTable::fromJson(const nlohmann::json& value)
{
    // The depth is checked before the value is copied, because copying nested JSON recurses. A
    // value that is too deep becomes a Null view, with no other sign in the result.
    if (!engine::isJsonDepthWithinLimit(value, "a field table")) return tableOfJson(nullptr);
    // The copy makes the document independent of the caller's value, which may change or go away.
    return tableOfJson(value);
}
