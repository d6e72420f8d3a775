/*
 * Fills a protobuf message through reflection from a JSON object, matching keys to field names.
 * fillMessageFromTable finds each field's descriptor and passes the value, or each list element,
 * to putValue, which converts and stores it; nested messages go back into fillMessageFromTable, so
 * the two recurse together. The first error ends the whole walk, and fields stored before it stay
 * set, so use the message only after an empty result.
 */
#include "src/util/protobuf/ProtobufEncoder.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

namespace pb = google::protobuf;

template <class Number>
std::optional<Number> numberFromText(const std::string& text)
{
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading number and stops at the rest, so `stop` must reach the end:
    // "12" passes, while "12a", " 12" and "+12" fail, as does a number out of range.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Never wraps or rounds: a value that Integer cannot hold exactly gives nullopt, as do booleans,
// lists and tables.
template <class Integer>
std::optional<Integer> integerOf(const nlohmann::json& value)
{
    // Tested first because is_number_integer is also true for unsigned values; read as int64_t,
    // one above 2^63 - 1 would turn negative.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (!std::in_range<Integer>(number)) return std::nullopt;
        return static_cast<Integer>(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (!std::in_range<Integer>(number)) return std::nullopt;
        return static_cast<Integer>(number);
    }
    if (value.is_number_float()) {
        // Whole numbers written as 5.0.
        double number = value.get<double>();
        // `digits` leaves out the sign bit, so for int32_t the limit is 2^31, one past the largest
        // value. It is excluded rather than comparing with the maximum because a double cannot
        // hold 2^63 - 1 exactly.
        const double limit = std::ldexp(1.0, std::numeric_limits<Integer>::digits);
        const double lowest = std::is_signed_v<Integer> ? -limit : 0.0;
        // NaN differs from its own trunc and infinities fall outside the bounds, so the cast sees
        // only whole numbers in range: 5.0 gives 5, 5.5 gives nullopt.
        if (number != std::trunc(number) || number < lowest || number >= limit) return std::nullopt;
        return static_cast<Integer>(number);
    }
    // Parsed as an integer, so the text "5.0" is refused although the number 5.0 is taken.
    if (value.is_string()) return numberFromText<Integer>(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<double> doubleOf(const nlohmann::json& value)
{
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return numberFromText<double>(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<int> enumOf(const pb::FieldDescriptor& field, const nlohmann::json& value)
{
    // Digit texts count as numbers and cannot clash with names, which never start with a digit.
    // The number is not checked here against the enum's declared values.
    if (auto number = integerOf<int>(value)) return number;
    if (!value.is_string()) return std::nullopt;
    const auto* named = field.enum_type()->FindValueByName(value.get_ref<const std::string&>());
    if (!named) return std::nullopt;
    return named->number();
}

std::string wrongType(const pb::FieldDescriptor& field, const char* expected)
{
    return "field '" + field.name() + "' needs " + expected;
}

// Sets a singular field or, with `add`, appends to a repeated one.
std::string putValue(pb::Message& message, const pb::FieldDescriptor& field, const nlohmann::json& value, bool add)
{
    const pb::Reflection& reflection = *message.GetReflection();
    // Wire variants share a case: sint32 and sfixed32 arrive as INT32. `add` must match the
    // field's repeated label, since reflection treats a mismatch as a fatal error.
    switch (field.cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32: {
        auto number = integerOf<std::int32_t>(value);
        if (!number) return wrongType(field, "a 32-bit integer");
        add ? reflection.AddInt32(&message, &field, *number) : reflection.SetInt32(&message, &field, *number);
        return {};
    }
    case pb::FieldDescriptor::CPPTYPE_INT64: {
        auto number = integerOf<std::int64_t>(value);
        if (!number) return wrongType(field, "a 64-bit integer");
        add ? reflection.AddInt64(&message, &field, *number) : reflection.SetInt64(&message, &field, *number);
        return {};
    }
    case pb::FieldDescriptor::CPPTYPE_UINT32: {
        auto number = integerOf<std::uint32_t>(value);
        if (!number) return wrongType(field, "an unsigned 32-bit integer");
        add ? reflection.AddUInt32(&message, &field, *number) : reflection.SetUInt32(&message, &field, *number);
        return {};
    }
    case pb::FieldDescriptor::CPPTYPE_UINT64: {
        auto number = integerOf<std::uint64_t>(value);
        if (!number) return wrongType(field, "an unsigned 64-bit integer");
        add ? reflection.AddUInt64(&message, &field, *number) : reflection.SetUInt64(&message, &field, *number);
        return {};
    }
    case pb::FieldDescriptor::CPPTYPE_DOUBLE: {
        auto number = doubleOf(value);
        if (!number) return wrongType(field, "a number");
        add ? reflection.AddDouble(&message, &field, *number) : reflection.SetDouble(&message, &field, *number);
        return {};
    }
    case pb::FieldDescriptor::CPPTYPE_FLOAT: {
        auto number = doubleOf(value);
        if (!number) return wrongType(field, "a number");
        auto single = static_cast<float>(*number);
        add ? reflection.AddFloat(&message, &field, single) : reflection.SetFloat(&message, &field, single);
        return {};
    }
    case pb::FieldDescriptor::CPPTYPE_BOOL:
        if (!value.is_boolean()) return wrongType(field, "true or false");
        add ? reflection.AddBool(&message, &field, value.get<bool>())
            : reflection.SetBool(&message, &field, value.get<bool>());
        return {};
    case pb::FieldDescriptor::CPPTYPE_ENUM: {
        auto number = enumOf(field, value);
        if (!number) return wrongType(field, "an enum number or name");
        add ? reflection.AddEnumValue(&message, &field, *number) : reflection.SetEnumValue(&message, &field, *number);
        return {};
    }
    // Covers bytes fields too; their text is stored as it stands, with no base64 decoding.
    case pb::FieldDescriptor::CPPTYPE_STRING:
        if (!value.is_string()) return wrongType(field, "a text");
        add ? reflection.AddString(&message, &field, value.get<std::string>())
            : reflection.SetString(&message, &field, value.get<std::string>());
        return {};
    case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
        if (!value.is_object()) return wrongType(field, "a table");
        // Even an empty table marks a singular field as present, because MutableMessage creates
        // the nested message.
        pb::Message* nested = add ? reflection.AddMessage(&message, &field) : reflection.MutableMessage(&message, &field);
        std::string error = fillMessageFromTable(*nested, value);
        // Each level puts its field name in front, giving a path such as "hero: weapon: field
        // 'level' needs a 32-bit integer".
        return error.empty() ? error : field.name() + ": " + error;
    }
    }
    return wrongType(field, "a supported type");
}

}  // namespace

std::string fillMessageFromTable(pb::Message& message, const nlohmann::json& table)
{
    if (!table.is_object()) return "needs a table of fields";
    const pb::Descriptor& type = *message.GetDescriptor();
    for (const auto& [name, value] : table.items()) {
        const pb::FieldDescriptor* field = type.FindFieldByName(name);
        // Checked before the null test, so an unknown name is an error even when its value is
        // null.
        if (!field) return "no field '" + name + "' in " + type.full_name();
        if (value.is_null()) continue;
        if (!field->is_repeated()) {
            if (auto error = putValue(message, *field, value, false); !error.empty()) return error;
            continue;
        }
        if (!value.is_array()) return wrongType(*field, "a list");
        // Elements go after those the message already holds. A null element is not skipped as a
        // null member is: it fails putValue's type check.
        for (const auto& element : value) {
            if (auto error = putValue(message, *field, element, true); !error.empty()) return error;
        }
    }
    return {};
}
