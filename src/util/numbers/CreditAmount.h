#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Amounts and totals from replies, and the one checked arithmetic on them.
// Every refusal is logged, naming `what`, and gives nothing: no total is
// ever written wrapped, negative or from a field the reply left out.

// What the reply carries under `key` for the bank withdrawal or a currency
// write: a whole number of at least 0, 0 included, as a number or a digit
// text. Absent, negative or anything else gives nothing.
std::optional<std::int64_t> creditAmount(const FieldTable& reply, std::string_view key, std::string_view what);

// `total` raised by `gain`; nothing when the gain is below 0 or the sum
// leaves the field's range.
std::optional<std::int64_t> raisedTotal(std::int64_t total, std::int64_t gain, std::string_view what);

// `total` lowered by `cost`; nothing when the cost is below 0 or the
// difference leaves the field's range.
std::optional<std::int64_t> loweredTotal(std::int64_t total, std::int64_t cost, std::string_view what);

// `count` units at `price` each; nothing when either is below 0 or the
// product leaves the range.
std::optional<std::int64_t> totalPrice(std::int64_t count, std::int64_t price, std::string_view what);
