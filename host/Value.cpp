#include "host/Value.h"

#include <charconv>
#include <utility>

namespace host {

std::int64_t Value::toInt() const
{
    if (auto n = std::get_if<std::int64_t>(&value_)) return *n;
    const auto& s = std::get<std::string>(value_);
    std::int64_t n = 0;
    auto begin = s.data();
    auto end = s.data() + s.size();
    while (begin != end && *begin == ' ') ++begin;
    // from_chars accepts a minus but no plus, so the plus is skipped here.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, n);
    (void)ptr;
    // Trailing characters are ignored, so " +12ab" gives 12, while no digits or an overflow gives
    // 0.
    return ec == std::errc() ? n : 0;
}

std::string Value::toString() const&
{
    if (auto n = std::get_if<std::int64_t>(&value_)) return std::to_string(*n);
    return std::get<std::string>(value_);
}

std::string_view Value::textView() const
{
    const auto* text = std::get_if<std::string>(&value_);
    return text ? std::string_view(*text) : std::string_view();
}

std::string Value::toString() &&
{
    if (auto n = std::get_if<std::int64_t>(&value_)) return std::to_string(*n);
    return std::move(std::get<std::string>(value_));
}

}  // namespace host
