// Reply bytes decoded into a field table as every message of every
// descriptor file the screens register, read in full and compared with
// libprotobuf's own parse of the same bytes, presence included.
#include "fuzz/FuzzCheck.h"
#include "src/util/protobuf/ProtobufCodec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace pb = google::protobuf;

// Our codec, and libprotobuf with the same descriptors for reference.
struct Decoders {
    ProtobufCodec codec;
    pb::DescriptorPool referencePool;
    pb::DynamicMessageFactory referenceFactory{&referencePool};
    std::vector<const pb::Descriptor*> messages;  // the reference's, by which both are named
};

void addMessages(const pb::Descriptor& type, std::vector<const pb::Descriptor*>& messages)
{
    messages.push_back(&type);
    for (int i = 0; i < type.nested_type_count(); ++i) addMessages(*type.nested_type(i), messages);
}

// The field table keeps text as it came, UTF-8 or not, as the bytes of a
// reply may be; libprotobuf refuses such text in a proto3 string field. The
// reference reads text fields as bytes, so that only real differences count.
void textAsBytes(pb::DescriptorProto& type)
{
    for (auto& field : *type.mutable_field()) {
        if (field.type() == pb::FieldDescriptorProto::TYPE_STRING) field.set_type(pb::FieldDescriptorProto::TYPE_BYTES);
    }
    for (auto& nested : *type.mutable_nested_type()) textAsBytes(nested);
}

void registerFile(Decoders& decoders, const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    pb::FileDescriptorSet set;
    if (!set.ParseFromString(bytes) || !decoders.codec.registerDescriptorSet(bytes)) {
        fuzz::fail("descriptor file does not register: " + path.string());
    }
    for (pb::FileDescriptorProto file : set.file()) {
        if (decoders.referencePool.FindFileByName(file.name())) continue;
        for (auto& type : *file.mutable_message_type()) textAsBytes(type);
        const pb::FileDescriptor* built = decoders.referencePool.BuildFile(file);
        if (!built) fuzz::fail("descriptor file does not build for libprotobuf: " + path.string());
        for (int i = 0; i < built->message_type_count(); ++i) addMessages(*built->message_type(i), decoders.messages);
    }
}

Decoders& decoders()
{
    static const std::unique_ptr<Decoders> all = [] {
        auto made = std::make_unique<Decoders>();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(LOBBY_RESOURCE_DIR "/src")) {
            if (entry.path().extension() == ".pb") registerFile(*made, entry.path());
        }
        if (made->messages.empty()) fuzz::fail("no descriptor files under " LOBBY_RESOURCE_DIR "/src");
        return made;
    }();
    return *all;
}

bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Where a value lies in the reply, spelled out only when it differs.
struct Path {
    const Path* parent = nullptr;
    std::string_view name;
    int index = -1;

    std::string text() const
    {
        std::string prefix = parent ? parent->text() : std::string();
        if (index >= 0) return prefix + "[" + std::to_string(index) + "]";
        return parent ? prefix + "." + std::string(name) : std::string(name);
    }
};

FieldKind kindOf(const pb::FieldDescriptor& field)
{
    switch (field.cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_BOOL: return FieldKind::Bool;
    case pb::FieldDescriptor::CPPTYPE_FLOAT:
    case pb::FieldDescriptor::CPPTYPE_DOUBLE: return FieldKind::Double;
    case pb::FieldDescriptor::CPPTYPE_STRING: return FieldKind::String;
    case pb::FieldDescriptor::CPPTYPE_MESSAGE: return FieldKind::Table;
    default: return FieldKind::Integer;
    }
}

std::string compareMessage(const pb::Message& reference, const FieldTable& table, const Path& path);

// The element `index` of a repeated field, or the field itself when `index` is -1.
std::string compareValue(const pb::Message& reference, const pb::FieldDescriptor& field, int index,
                         const FieldTable& value, const Path& path)
{
    if (value.kind() != kindOf(field)) return path.text() + " is of another kind";
    const pb::Reflection& read = *reference.GetReflection();
    // The reference's value through the reflection getters for one field or one element.
    auto get = [&](auto single, auto element) {
        return index >= 0 ? (read.*element)(reference, &field, index) : (read.*single)(reference, &field);
    };
    using R = pb::Reflection;
    bool same = false;
    switch (field.cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32:
        same = value.optInt() == get(&R::GetInt32, &R::GetRepeatedInt32);
        break;
    case pb::FieldDescriptor::CPPTYPE_INT64:
        same = value.optInt() == get(&R::GetInt64, &R::GetRepeatedInt64);
        break;
    case pb::FieldDescriptor::CPPTYPE_UINT32:
        same = value.optUInt() == get(&R::GetUInt32, &R::GetRepeatedUInt32);
        break;
    case pb::FieldDescriptor::CPPTYPE_UINT64:
        same = value.optUInt() == get(&R::GetUInt64, &R::GetRepeatedUInt64);
        break;
    case pb::FieldDescriptor::CPPTYPE_ENUM:
        same = value.optInt() == get(&R::GetEnumValue, &R::GetRepeatedEnumValue);
        break;
    case pb::FieldDescriptor::CPPTYPE_BOOL:
        same = value.optBool() == get(&R::GetBool, &R::GetRepeatedBool);
        break;
    case pb::FieldDescriptor::CPPTYPE_FLOAT:
        same = sameNumber(value.asDouble(), get(&R::GetFloat, &R::GetRepeatedFloat));
        break;
    case pb::FieldDescriptor::CPPTYPE_DOUBLE:
        same = sameNumber(value.asDouble(), get(&R::GetDouble, &R::GetRepeatedDouble));
        break;
    case pb::FieldDescriptor::CPPTYPE_STRING:
        same = value.optString() == get(&R::GetString, &R::GetRepeatedString);
        break;
    case pb::FieldDescriptor::CPPTYPE_MESSAGE:
        return compareMessage(index >= 0 ? read.GetRepeatedMessage(reference, &field, index)
                                         : read.GetMessage(reference, &field),
                              value, path);
    }
    return same ? std::string() : path.text() + " differs";
}

std::string compareMessage(const pb::Message& reference, const FieldTable& table, const Path& path)
{
    const pb::Descriptor& type = *reference.GetDescriptor();
    if (!table.isTable() || table.size() != static_cast<std::size_t>(type.field_count())) {
        return path.text() + " does not hold every declared field";
    }
    const pb::Reflection& read = *reference.GetReflection();
    for (int i = 0; i < type.field_count(); ++i) {
        const pb::FieldDescriptor& field = *type.field(i);
        const Path fieldPath{&path, field.name()};
        const FieldTable value = table[field.name()];
        if (value.key() != field.name()) return fieldPath.text() + " is missing";
        if (!field.is_repeated()) {
            if (field.has_presence()) {
                if (value.exists() != read.HasField(reference, &field)) {
                    return fieldPath.text() + (value.exists() ? " is present" : " is absent") +
                           " where libprotobuf says otherwise";
                }
                if (!value.exists()) continue;
            }
            if (auto difference = compareValue(reference, field, -1, value, fieldPath); !difference.empty()) {
                return difference;
            }
            continue;
        }
        const int count = read.FieldSize(reference, &field);
        if (!value.isList() || value.size() != static_cast<std::size_t>(count)) {
            return fieldPath.text() + " has another size";
        }
        int index = 0;
        for (const FieldTable& element : value) {
            const Path elementPath{&fieldPath, {}, index};
            if (auto difference = compareValue(reference, field, index, element, elementPath); !difference.empty()) {
                return difference;
            }
            ++index;
        }
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::silenceLog();
    decoders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Decoders& all = decoders();
    for (const pb::Descriptor* type : all.messages) {
        const auto table = all.codec.decode(type->full_name(), bytes);
        std::unique_ptr<pb::Message> reference(all.referenceFactory.GetPrototype(type)->New());
        // Partial: a reply that leaves out a required field is read as the screens read it.
        const bool referenceParsed = reference->ParsePartialFromArray(data, static_cast<int>(size));
        // Refusals may differ either way: ours refuses a field whose wire
        // type is not its declared one (libprotobuf keeps it as an unknown
        // field), libprotobuf a tag written in more than five bytes (ours
        // reads it as any varint). What both take, both must read alike.
        if (!table || !referenceParsed) continue;
        const std::string difference = compareMessage(*reference, *table, Path{nullptr, type->full_name()});
        if (!difference.empty()) fuzz::fail(difference);
        (void)table->toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return 0;
}
