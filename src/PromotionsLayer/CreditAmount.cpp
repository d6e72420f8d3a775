/*
 * Checks amounts from replies before they reach a player's balance. creditAmount turns a field
 * into a whole number of at least 0, and raisedTotal adds such an amount to a total; both log a
 * refusal and return nothing, so callers must test the result.
 */
#include "src/PromotionsLayer/CreditAmount.h"

#include "engine/Log.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

void logRefused(const FieldTable& value, std::string_view what)
{
    engine::logLine(std::string(what) + " " + value.toJson().dump() + " is no whole number of at least 0; not credited");
}

}  // namespace

std::optional<std::int64_t> creditAmount(const FieldTable& value, std::string_view what)
{
    std::optional<std::int64_t> amount;
    if (value.kind() == FieldKind::Double) {
        // 500.0 is whole; 2.5 is not, though optInt would cut it to 2.
        const double number = value.asDouble();
        // NaN equals nothing, itself included, so it fails this test too and is refused below.
        if (number == std::floor(number)) amount = value.optInt();
    } else if (value.isNumber() || value.isString()) {
        amount = value.optInt();
    }
    if (!amount || *amount < 0) {
        logRefused(value, what);
        return std::nullopt;
    }
    return amount;
}

std::optional<std::int64_t> raisedTotal(std::int64_t total, std::int64_t amount, std::string_view what)
{
    // Comparing with max - amount keeps the test itself from overflowing, which is undefined for
    // signed numbers.
    if (amount > 0 && total > std::numeric_limits<std::int64_t>::max() - amount) {
        engine::logLine(std::string(what) + ": " + std::to_string(total) + " + " + std::to_string(amount) +
                        " is out of range; not credited");
        return std::nullopt;
    }
    return total + amount;
}
