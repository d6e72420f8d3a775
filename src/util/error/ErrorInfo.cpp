/*
 * Holds the error records in one list that callers get by reference, so what they add is what
 * getErrorInfoById later searches, front to back.
 */
#include "src/util/error/ErrorInfo.h"

#include "host/Host.h"

#include <string>

std::vector<nlohmann::json>& error_info()
{
    static std::vector<nlohmann::json> records;
    return records;
}

std::optional<nlohmann::json> getErrorInfoById(const nlohmann::json& id)
{
    for (const auto& record : error_info()) {
        // The tests run in this order because reading a missing key of a const record is not
        // allowed; records without an "id" are passed over.
        if (record.is_object() && record.contains("id") && record["id"] == id) return record;
    }
    return std::nullopt;
}

void print4Win(std::string_view text) { host::current().host_print_error_info(std::string(text) + " "); }
