// Web reply text read into a field table, in full, and compared with the
// JSON library's own reading of the same text.
#include "fuzz/FuzzCheck.h"
#include "src/util/protobuf/FieldTable.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Every reading of every value, as a screen may ask for any of them.
void readAll(const FieldTable& value)
{
    (void)value.key();
    (void)value.optInt();
    (void)value.optUInt();
    (void)value.optDouble();
    (void)value.optString();
    (void)value.optBool();
    for (const FieldTable& child : value) {
        readAll(child);
        // The keyed read, at every width a screen may ask for.
        const std::string_view key = child.key();
        (void)value.read<std::int8_t>(key);
        (void)value.read<std::int32_t>(key);
        (void)value.read<std::uint32_t>(key);
        (void)value.read<std::int64_t>(key);
        (void)value.read<std::uint64_t>(key);
        (void)value.read<double>(key);
        (void)value.read<bool>(key);
        (void)value.read<std::string_view>(key);
        (void)value.read<std::string>(key);
    }
    (void)value[value.size()];
    (void)value["absent"];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = FieldTable::parseJson(text);
    const auto reference = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Refusing JSON the library takes is allowed (nesting past our limit);
    // taking text that is not JSON is not.
    if (!table) return 0;
    if (reference.is_discarded()) fuzz::fail("the field table takes text that is not JSON");
    if (table->toJson() != reference) fuzz::fail("the field table reads the JSON otherwise");
    readAll(*table);
    return 0;
}
