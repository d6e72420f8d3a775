#include "src/util/protobuf/ProtobufDecoder.h"

#include "src/util/protobuf/FieldDocument.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

namespace pb = google::protobuf;

// A tag's three low bits are cast to this type unchecked, so a variable of it may also hold 4, 6
// or 7, which have no name here. Switches over it need a default.
enum WireType : std::uint8_t { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kStartGroup = 3, kFixed32 = 5 };

// How a field's value is laid out on the wire and read into a node.
enum class Encoding : std::uint8_t {
    Int32, Int64, UInt32, UInt64, SInt32, SInt64, Bool,
    Fixed32, SFixed32, Float, Fixed64, SFixed64, Double,
    Text, Message, Group,
};

// Limits the recursion of decodeMessage. The outermost message has depth 0, so 64 levels of
// messages below it are accepted and the next one fails the decode.
constexpr int kMaxDepth = 64;

struct MessagePlan;

struct FieldPlan {
    std::uint32_t number = 0;
    Encoding encoding = Encoding::Int32;
    WireType wireType = kVarint;
    bool repeated = false;
    // True when the elements may arrive packed, whether or not the schema asks for it; decodeField
    // takes both forms.
    bool packable = false;
    // A singular non-message field: read straight into its member.
    bool direct = false;
    // For a repeated field this is the kind of one element; the member itself is a List.
    FieldKind elementKind = FieldKind::Null;
    // Set for message and group fields, null for the others. The plan belongs to the state's map.
    const MessagePlan* message = nullptr;
};

// What decoding one message type needs, worked out once from its descriptor.
struct MessagePlan {
    std::vector<FieldPlan> fields;       // in declaration order, as the table's members
    std::vector<FieldNode> defaults;     // the members before any byte is read
    std::vector<std::int32_t> byNumber;  // field number -> index, -1 when undeclared
    std::vector<std::pair<std::uint32_t, std::int32_t>> sparse;  // sorted, when numbers are too far apart

    // Only one of the two tables is filled. With byNumber in use, a number past its end searches
    // an empty `sparse` and gives -1; with `sparse` in use, byNumber is empty and the first test
    // never holds. INT32_MIN sorts before any real index, so the search lands on the entry for the
    // number itself if there is one.
    std::int32_t indexOf(std::uint32_t number) const
    {
        if (number < byNumber.size()) return byNumber[number];
        auto found = std::lower_bound(sparse.begin(), sparse.end(), std::pair(number, INT32_MIN));
        return found != sparse.end() && found->first == number ? found->second : -1;
    }
};

// A repeated field's element, held until its message ends so that the list
// can be laid down in one piece.
struct PendingElement {
    // The field's index in its plan, not its number on the wire.
    std::uint32_t field = 0;
    FieldNode node;
};

Encoding encodingOf(const pb::FieldDescriptor& field)
{
    switch (field.type()) {
    case pb::FieldDescriptor::TYPE_INT32: return Encoding::Int32;
    // An enum is kept as its number; the name of the value is not looked up.
    case pb::FieldDescriptor::TYPE_ENUM: return Encoding::Int32;
    case pb::FieldDescriptor::TYPE_INT64: return Encoding::Int64;
    case pb::FieldDescriptor::TYPE_UINT32: return Encoding::UInt32;
    case pb::FieldDescriptor::TYPE_UINT64: return Encoding::UInt64;
    case pb::FieldDescriptor::TYPE_SINT32: return Encoding::SInt32;
    case pb::FieldDescriptor::TYPE_SINT64: return Encoding::SInt64;
    case pb::FieldDescriptor::TYPE_BOOL: return Encoding::Bool;
    case pb::FieldDescriptor::TYPE_FIXED32: return Encoding::Fixed32;
    case pb::FieldDescriptor::TYPE_SFIXED32: return Encoding::SFixed32;
    case pb::FieldDescriptor::TYPE_FLOAT: return Encoding::Float;
    case pb::FieldDescriptor::TYPE_FIXED64: return Encoding::Fixed64;
    case pb::FieldDescriptor::TYPE_SFIXED64: return Encoding::SFixed64;
    case pb::FieldDescriptor::TYPE_DOUBLE: return Encoding::Double;
    case pb::FieldDescriptor::TYPE_STRING: return Encoding::Text;
    // Bytes and strings are read alike, without a check for UTF-8.
    case pb::FieldDescriptor::TYPE_BYTES: return Encoding::Text;
    case pb::FieldDescriptor::TYPE_MESSAGE: return Encoding::Message;
    case pb::FieldDescriptor::TYPE_GROUP: return Encoding::Group;
    }
    return Encoding::Group;
}

WireType wireTypeOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Fixed32:
    case Encoding::SFixed32:
    case Encoding::Float:
        return kFixed32;
    case Encoding::Fixed64:
    case Encoding::SFixed64:
    case Encoding::Double:
        return kFixed64;
    case Encoding::Text:
    case Encoding::Message:
        return kLengthDelimited;
    case Encoding::Group:
        return kStartGroup;
    default:
        return kVarint;
    }
}

FieldKind kindOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Bool: return FieldKind::Bool;
    case Encoding::Float:
    case Encoding::Double: return FieldKind::Double;
    case Encoding::Text: return FieldKind::String;
    case Encoding::Message:
    case Encoding::Group: return FieldKind::Table;
    default: return FieldKind::Integer;
    }
}

// The value a declared field has when the bytes leave it out: absent (null)
// for a field with presence, so that a reply's 0 and its silence differ.
FieldNode defaultOf(const pb::FieldDescriptor& field, FieldKind kind)
{
    FieldNode node;
    node.setKey(field.name());
    if (field.is_repeated()) {
        node.kind = FieldKind::List;
        return node;
    }
    if (field.has_presence()) return node;
    node.kind = kind;
    switch (field.cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32: node.integer = field.default_value_int32(); break;
    case pb::FieldDescriptor::CPPTYPE_INT64: node.integer = field.default_value_int64(); break;
    case pb::FieldDescriptor::CPPTYPE_UINT32: node.integer = field.default_value_uint32(); break;
    case pb::FieldDescriptor::CPPTYPE_UINT64: node.setUnsigned(field.default_value_uint64()); break;
    case pb::FieldDescriptor::CPPTYPE_FLOAT: node.number = field.default_value_float(); break;
    case pb::FieldDescriptor::CPPTYPE_DOUBLE: node.number = field.default_value_double(); break;
    case pb::FieldDescriptor::CPPTYPE_BOOL: node.boolean = field.default_value_bool(); break;
    case pb::FieldDescriptor::CPPTYPE_ENUM: node.integer = field.default_value_enum()->number(); break;
    case pb::FieldDescriptor::CPPTYPE_STRING:
        node.text = field.default_value_string().data();
        node.size = static_cast<std::uint32_t>(field.default_value_string().size());
        break;
    case pb::FieldDescriptor::CPPTYPE_MESSAGE: break;  // an empty table
    }
    return node;
}

// Ten bytes or more from the end: no bounds check a byte.
inline bool readVarintUnchecked(const char*& p, std::uint64_t& value)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(p);
    std::uint64_t result = 0;
    for (int i = 0; i < 10; ++i) {
        const std::uint64_t byte = bytes[i];
        // Each byte adds seven bits, lowest first: AC 02 gives 0x2C + (0x02 << 7) = 44 + 256 =
        // 300.
        result |= (byte & 0x7f) << (7 * i);
        if (byte < 0x80) {
            // The tenth byte may carry only the top bit.
            if (i == 9 && byte > 1) return false;
            value = result;
            p += i + 1;
            return true;
        }
    }
    // Ten bytes that all announce another one are no valid 64-bit number.
    return false;
}

inline bool readVarint(const char*& p, const char* end, std::uint64_t& value)
{
    // Most tags and small numbers take one byte.
    if (p != end && static_cast<std::uint8_t>(*p) < 0x80) {
        value = static_cast<std::uint8_t>(*p++);
        return true;
    }
    if (end - p >= 10) return readVarintUnchecked(p, value);
    std::uint64_t result = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        // The bytes end in the middle of a number. `p` may already have moved on, so after a false
        // result a caller has to give up and cannot try again from there.
        if (p == end) return false;
        auto byte = static_cast<std::uint8_t>(*p++);
        result |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80) {
            // The tenth byte may carry only the top bit.
            if (shift == 63 && byte > 1) return false;
            value = result;
            return true;
        }
    }
    return false;
}

template <class Unsigned>
inline bool readFixed(const char*& p, const char* end, Unsigned& value)
{
    if (end - p < static_cast<std::ptrdiff_t>(sizeof(Unsigned))) return false;
    value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        // Puts the value together byte by byte, lowest first as on the wire, so neither the
        // machine's byte order nor the alignment of `p` matters: 01 02 00 00 gives 513.
        value |= static_cast<Unsigned>(static_cast<std::uint8_t>(p[i])) << (8 * i);
    }
    p += sizeof(Unsigned);
    return true;
}

inline bool readLength(const char*& p, const char* end, std::size_t& length)
{
    std::uint64_t value;
    // The order counts: readVarint first moves `p` past the length, and only then is `end - p`
    // what is left for the contents. After a true result callers may therefore add the length to
    // `p` without another check.
    if (!readVarint(p, end, value) || value > static_cast<std::uint64_t>(end - p)) return false;
    length = static_cast<std::size_t>(value);
    return true;
}

// Reads one non-message value into `node`'s value; its kind is already set.
inline bool readScalar(Encoding encoding, const char*& p, const char* end, FieldNode& node)
{
    std::uint64_t varint;
    std::uint32_t bits32;
    std::uint64_t bits64;
    switch (encoding) {
    case Encoding::Int32:
        if (!readVarint(p, end, varint)) return false;
        // A negative int32 is sent sign-extended to 64 bits, in ten bytes. Keeping the low 32 bits
        // restores it: all ones become -1.
        node.integer = static_cast<std::int32_t>(varint);
        return true;
    case Encoding::Int64:
        if (!readVarint(p, end, varint)) return false;
        node.integer = static_cast<std::int64_t>(varint);
        return true;
    case Encoding::UInt32:
        if (!readVarint(p, end, varint)) return false;
        // Cut to 32 bits as unsigned before widening, so 4294967295 stays positive.
        node.integer = static_cast<std::uint32_t>(varint);
        return true;
    case Encoding::UInt64:
        if (!readVarint(p, end, varint)) return false;
        node.setUnsigned(varint);
        return true;
    case Encoding::SInt32: {
        if (!readVarint(p, end, varint)) return false;
        auto zigzag = static_cast<std::uint32_t>(varint);
        // Zigzag puts the sign into the lowest bit, so that small negative numbers stay short. The
        // right-hand side is all ones for an odd value and 0 for an even one: 3 gives 1 ^ all ones
        // = -2, and 4 gives 2.
        node.integer = static_cast<std::int32_t>((zigzag >> 1) ^ (0u - (zigzag & 1)));
        return true;
    }
    case Encoding::SInt64:
        if (!readVarint(p, end, varint)) return false;
        node.integer = static_cast<std::int64_t>((varint >> 1) ^ (0ull - (varint & 1)));
        return true;
    case Encoding::Bool:
        if (!readVarint(p, end, varint)) return false;
        node.boolean = varint != 0;
        return true;
    case Encoding::Fixed32:
        if (!readFixed(p, end, bits32)) return false;
        node.integer = bits32;
        return true;
    case Encoding::SFixed32:
        if (!readFixed(p, end, bits32)) return false;
        // Goes through the signed 32-bit type so that the sign survives the widening; FF FF FF FF
        // gives -1 here and 4294967295 for Fixed32.
        node.integer = static_cast<std::int32_t>(bits32);
        return true;
    case Encoding::Float: {
        if (!readFixed(p, end, bits32)) return false;
        float value;
        std::memcpy(&value, &bits32, sizeof value);
        node.number = value;
        return true;
    }
    case Encoding::Fixed64:
        if (!readFixed(p, end, bits64)) return false;
        node.setUnsigned(bits64);
        return true;
    case Encoding::SFixed64:
        if (!readFixed(p, end, bits64)) return false;
        node.integer = static_cast<std::int64_t>(bits64);
        return true;
    case Encoding::Double:
        if (!readFixed(p, end, bits64)) return false;
        std::memcpy(&node.number, &bits64, sizeof node.number);
        return true;
    case Encoding::Text: {
        std::size_t length;
        if (!readLength(p, end, length)) return false;
        // The text is not copied. It points into the body that is being read, so that body has to
        // live, unchanged, as long as the node.
        node.text = p;
        // The cast loses nothing, as decode() refuses bodies that are too long for 32 bits.
        node.size = static_cast<std::uint32_t>(length);
        p += length;
        return true;
    }
    // decodeField deals with messages before it calls this function. A group sent for a declared
    // field does come here, and the false result ends the decode.
    case Encoding::Message:
    case Encoding::Group:
        return false;
    }
    return false;
}

// Passes over a field that the plan does not declare, so that bytes written with a newer schema
// can still be read.
bool skipField(WireType wireType, const char*& p, const char* end)
{
    std::uint64_t varint;
    std::size_t length;
    switch (wireType) {
    case kVarint: return readVarint(p, end, varint);
    // `varint` serves here merely as a 64-bit place to read into; the value is dropped.
    case kFixed64: return readFixed(p, end, varint);
    case kFixed32: {
        std::uint32_t bits;
        return readFixed(p, end, bits);
    }
    case kLengthDelimited:
        if (!readLength(p, end, length)) return false;
        p += length;
        return true;
    // Groups and the wire types without a name carry no length that could be skipped, so they fail
    // the whole decode.
    default:
        return false;
    }
}

}  // namespace

struct ProtobufDecoder::State {
    // The key is the descriptor's address, and the plans point at its names and default texts, so
    // the descriptors must live as long as this map is used.
    std::unordered_map<const pb::Descriptor*, std::unique_ptr<MessagePlan>> plans;
    // Kept between decodes so that decoding allocates only the document.
    std::vector<PendingElement> pending;
    // The vector of the document being decoded; null between decodes.
    std::vector<FieldNode>* nodes = nullptr;
    // The limit on nodes, checked before a message's members are added. It is set for each decode:
    // a body of 1000 bytes allows 64 * 1000 + 65536 = 129536.
    std::size_t nodeBudget = 0;

    const MessagePlan& planFor(const pb::Descriptor& type);
    bool decodeMessage(const MessagePlan& plan, const char* p, const char* end, int depth, std::uint32_t& first);
    bool decodeField(const FieldPlan& field, std::uint32_t index, WireType wireType, const char*& p, const char* end,
                     int depth, std::uint32_t first);
    void layDownLists(std::size_t pendingMark, std::uint32_t first);
    FieldNode& pushElement(std::uint32_t field, FieldKind kind);
};

const MessagePlan& ProtobufDecoder::State::planFor(const pb::Descriptor& type)
{
    // Plans are allocated one by one on the heap, so the pointers that other plans keep to them
    // stay valid when the map grows.
    auto& slot = plans[&type];
    if (slot) return *slot;
    // Entered before its fields are planned, so that a type that holds
    // itself finds its own plan.
    slot = std::make_unique<MessagePlan>();
    MessagePlan& plan = *slot;
    std::uint32_t maxNumber = 0;
    for (int i = 0; i < type.field_count(); ++i) {
        const pb::FieldDescriptor& descriptor = *type.field(i);
        FieldPlan field;
        field.number = static_cast<std::uint32_t>(descriptor.number());
        field.encoding = encodingOf(descriptor);
        field.wireType = wireTypeOf(field.encoding);
        field.repeated = descriptor.is_repeated();
        field.packable = descriptor.is_packable();
        field.elementKind = kindOf(field.encoding);
        field.direct = !field.repeated && field.elementKind != FieldKind::Table;
        // fields[i], defaults[i] and the descriptor's field i must keep matching: decodeMessage
        // adds the same index to a message's first node to find the member.
        plan.fields.push_back(field);
        plan.defaults.push_back(defaultOf(descriptor, field.elementKind));
        maxNumber = std::max(maxNumber, field.number);
    }
    constexpr std::uint32_t kDenseLimit = 1024;
    // With numbers below 1024 a plain array answers a look-up in one step; it has one place more
    // than the highest number so that this number is a valid index. Fields 1 and 5000 would leave
    // such an array nearly empty, so they become the sorted pairs (1, 0) and (5000, 1).
    if (maxNumber < kDenseLimit) {
        plan.byNumber.assign(maxNumber + 1, -1);
        for (std::size_t i = 0; i < plan.fields.size(); ++i) {
            plan.byNumber[plan.fields[i].number] = static_cast<std::int32_t>(i);
        }
    } else {
        for (std::size_t i = 0; i < plan.fields.size(); ++i) {
            plan.sparse.emplace_back(plan.fields[i].number, static_cast<std::int32_t>(i));
        }
        std::sort(plan.sparse.begin(), plan.sparse.end());
    }
    // Done last, when `fields` no longer grows. In a cycle of types the inner call may return a
    // plan that is still being filled, which is enough, since only its address is stored.
    for (int i = 0; i < type.field_count(); ++i) {
        if (const pb::Descriptor* nested = type.field(i)->message_type()) plan.fields[i].message = &planFor(*nested);
    }
    return plan;
}

// Lays the message's members down at the end of the node vector and fills
// them from the bytes; `first` receives where they start.
bool ProtobufDecoder::State::decodeMessage(const MessagePlan& plan, const char* p, const char* end, int depth,
                                           std::uint32_t& first)
{
    if (depth > kMaxDepth || nodes->size() + plan.defaults.size() > nodeBudget) return false;
    // A copy the compiler may keep in a register: writes into nodes could alias `first`.
    const auto start = static_cast<std::uint32_t>(nodes->size());
    first = start;
    nodes->insert(nodes->end(), plan.defaults.begin(), plan.defaults.end());
    const std::size_t pendingMark = pending.size();
    while (p < end) {
        std::uint64_t tag;
        if (!readVarint(p, end, tag) || tag > UINT32_MAX) return false;
        const auto number = static_cast<std::uint32_t>(tag >> 3);
        const auto wireType = static_cast<WireType>(tag & 7);
        if (number == 0) return false;
        const std::int32_t index = plan.indexOf(number);
        if (index < 0) {
            if (!skipField(wireType, p, end)) return false;
            continue;
        }
        const FieldPlan& field = plan.fields[index];
        if (field.direct && wireType == field.wireType) {
            FieldNode& member = (*nodes)[start + index];
            member.kind = field.elementKind;
            // The usual integers are read here: branches on them are better
            // predicted than readScalar's jump table.
            if (field.encoding == Encoding::Int32 || field.encoding == Encoding::Int64) {
                std::uint64_t varint;
                if (!readVarint(p, end, varint)) return false;
                member.integer = field.encoding == Encoding::Int32 ? static_cast<std::int32_t>(varint)
                                                                   : static_cast<std::int64_t>(varint);
            } else if (!readScalar(field.encoding, p, end, member)) {
                return false;
            }
            continue;
        }
        if (!decodeField(field, static_cast<std::uint32_t>(index), wireType, p, end, depth, start)) {
            return false;
        }
    }
    layDownLists(pendingMark, start);
    return true;
}

bool ProtobufDecoder::State::decodeField(const FieldPlan& field, std::uint32_t index, WireType wireType,
                                         const char*& p, const char* end, int depth, std::uint32_t first)
{
    if (field.repeated && field.packable && wireType == kLengthDelimited) {
        std::size_t length;
        if (!readLength(p, end, length)) return false;
        const char* packedEnd = p + length;
        while (p < packedEnd) {
            if (!readScalar(field.encoding, p, packedEnd, pushElement(index, field.elementKind))) return false;
        }
        return true;
    }
    if (wireType != field.wireType) return false;
    if (field.encoding == Encoding::Message) {
        std::size_t length;
        if (!readLength(p, end, length)) return false;
        const char* messageEnd = p + length;
        std::uint32_t members = 0;
        if (!decodeMessage(*field.message, p, messageEnd, depth + 1, members)) return false;
        p = messageEnd;
        // A singular message sent twice keeps the later one.
        FieldNode& table = field.repeated ? pushElement(index, FieldKind::Table) : (*nodes)[first + index];
        table.kind = FieldKind::Table;
        table.first = members;
        table.size = static_cast<std::uint32_t>(field.message->fields.size());
        return true;
    }
    if (field.repeated) return readScalar(field.encoding, p, end, pushElement(index, field.elementKind));
    FieldNode& member = (*nodes)[first + index];
    member.kind = field.elementKind;
    return readScalar(field.encoding, p, end, member);
}

// Built in place: assembling an element elsewhere and copying it in costs
// store-forwarding stalls on the hottest path.
FieldNode& ProtobufDecoder::State::pushElement(std::uint32_t field, FieldKind kind)
{
    // The returned reference is good until the next element is pushed, so the caller has to fill
    // it in at once. The node keeps a null key, as list elements have no name.
    PendingElement& element = pending.emplace_back();
    element.field = field;
    element.node.kind = kind;
    return element.node;
}

// Turns the message's pending repeated elements into contiguous lists.
void ProtobufDecoder::State::layDownLists(std::size_t pendingMark, std::uint32_t first)
{
    auto begin = pending.begin() + static_cast<std::ptrdiff_t>(pendingMark);
    auto stop = pending.end();
    if (begin == stop) return;
    auto byField = [](const PendingElement& a, const PendingElement& b) { return a.field < b.field; };
    // Elements of one field usually arrive together; interleaved fields need
    // grouping, in wire order within each field.
    if (!std::is_sorted(begin, stop, byField)) std::stable_sort(begin, stop, byField);
    // One round for each field with elements. If fields 1, 3, 1 arrived and the vector holds 20
    // nodes, the sorted elements 1, 1, 3 give field 1 a list from node 20 with size 2 and field 3
    // one from node 22 with size 1.
    for (auto run = begin; run != stop;) {
        const std::uint32_t field = run->field;
        const auto listFirst = static_cast<std::uint32_t>(nodes->size());
        auto runEnd = run;
        // A table element can be copied like any other, because it refers to its members by index
        // and those do not move.
        for (; runEnd != stop && runEnd->field == field; ++runEnd) nodes->push_back(runEnd->node);
        // Fetched after the elements were added, since push_back may have moved the vector.
        FieldNode& list = (*nodes)[first + field];
        list.first = listFirst;
        list.size = static_cast<std::uint32_t>(runEnd - run);
        run = runEnd;
    }
    // Leaves the entries of the enclosing messages in place, and the vector keeps its memory for
    // later messages.
    pending.erase(begin, stop);
}

ProtobufDecoder::ProtobufDecoder() : state_(std::make_unique<State>()) {}

ProtobufDecoder::~ProtobufDecoder() = default;

std::optional<FieldTable> ProtobufDecoder::decode(const pb::Descriptor& type, std::string_view bytes,
                                                  std::shared_ptr<const void> descriptorOwner)
{
    // Node indices are 32-bit; see the budget below.
    if (bytes.size() > UINT32_MAX / 4) return std::nullopt;
    const MessagePlan& plan = state_->planFor(type);
    auto document = std::make_shared<FieldDocument>();
    // Copied before decoding starts, because the text nodes will point into this copy and not into
    // the caller's bytes.
    document->body.assign(bytes);
    document->keyOwner = std::move(descriptorOwner);
    auto& nodes = document->nodes;
    // Empty sub-messages can multiply a few bytes into many default members;
    // the budget keeps a hostile body from taking all memory. Repeated
    // scalars add at most one node a byte on top.
    state_->nodeBudget = std::min<std::size_t>(64 * bytes.size() + 65536, UINT32_MAX / 2);
    // A first guess, not a limit: 100 bytes and 10 fields reserve 61 nodes. The vector may still
    // grow while decoding, which works because nodes refer to each other by index.
    nodes.reserve(bytes.size() / 2 + plan.defaults.size() + 1);
    // The root takes node 0 ahead of all members, so no child ever has index 0, which the look-ups
    // in FieldTable use for "none".
    nodes.emplace_back().kind = FieldKind::Table;
    state_->nodes = &nodes;
    // A decode that failed half-way leaves its elements behind; they must not end up in this
    // document's lists.
    state_->pending.clear();
    std::uint32_t members = 0;
    const char* begin = document->body.data();
    const bool decoded = state_->decodeMessage(plan, begin, begin + document->body.size(), 0, members);
    // The vector belongs to this call's document, so the pointer must not remain in the state,
    // whether or not decoding succeeded.
    state_->nodes = nullptr;
    if (!decoded) return std::nullopt;
    // The root's members are known only now. The vector has stopped growing at this point, so the
    // view made below can keep a pointer into it.
    nodes[0].first = members;
    nodes[0].size = static_cast<std::uint32_t>(plan.fields.size());
    return FieldTable(std::move(document), 0);
}
