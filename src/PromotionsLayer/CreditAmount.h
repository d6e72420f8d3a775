#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <optional>
#include <string_view>

// An amount from a reply that the bank withdrawal or a currency write takes:
// a whole number of at least 0, as a number or a digit text. Anything else
// is logged, naming `what`, and gives nothing.
std::optional<std::int64_t> creditAmount(const FieldTable& value, std::string_view what);

// `total` raised by `amount`; nothing (logged) when the sum leaves the
// field's range.
std::optional<std::int64_t> raisedTotal(std::int64_t total, std::int64_t amount, std::string_view what);
