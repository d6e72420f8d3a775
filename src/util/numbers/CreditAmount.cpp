#include "src/util/numbers/CreditAmount.h"

#include "engine/Log.h"

#include <string>

namespace {

std::optional<std::int64_t> refused(std::string_view what, const std::string& why)
{
    engine::logLine(std::string(what) + ": " + why + "; not credited");
    return std::nullopt;
}

std::string pair(std::int64_t a, std::string_view op, std::int64_t b)
{
    return std::to_string(a) + " " + std::string(op) + " " + std::to_string(b);
}

}  // namespace

std::optional<std::int64_t> creditAmount(const FieldTable& reply, std::string_view key, std::string_view what)
{
    const auto amount = reply.read<std::int64_t>(key);
    if (!amount) return refused(what, "the reply carries no whole number \"" + std::string(key) + "\"");
    if (*amount < 0) return refused(what, "\"" + std::string(key) + "\" is " + std::to_string(*amount) + ", below 0");
    return amount;
}

std::optional<std::int64_t> raisedTotal(std::int64_t total, std::int64_t gain, std::string_view what)
{
    if (gain < 0) return refused(what, "a gain of " + std::to_string(gain) + " is below 0");
    std::int64_t sum;
    if (__builtin_add_overflow(total, gain, &sum)) return refused(what, pair(total, "+", gain) + " is out of range");
    return sum;
}

std::optional<std::int64_t> loweredTotal(std::int64_t total, std::int64_t cost, std::string_view what)
{
    if (cost < 0) return refused(what, "a cost of " + std::to_string(cost) + " is below 0");
    std::int64_t difference;
    if (__builtin_sub_overflow(total, cost, &difference)) {
        return refused(what, pair(total, "-", cost) + " is out of range");
    }
    return difference;
}

std::optional<std::int64_t> totalPrice(std::int64_t count, std::int64_t price, std::string_view what)
{
    if (count < 0 || price < 0) return refused(what, pair(count, "*", price) + " has a part below 0");
    std::int64_t product;
    if (__builtin_mul_overflow(count, price, &product)) {
        return refused(what, pair(count, "*", price) + " is out of range");
    }
    return product;
}
