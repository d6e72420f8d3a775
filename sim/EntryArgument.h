#pragma once

#include "sim/ScenarioCommand.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Reads one scenario argument as the C++ type of an entry's parameter;
// throws ScenarioError naming the entry and the argument when it does not fit.
namespace EntryArgument {

std::int64_t wholeNumber(std::string_view entry, std::size_t index, const Argument& argument);
double realNumber(std::string_view entry, std::size_t index, const Argument& argument);
bool flag(std::string_view entry, std::size_t index, const Argument& argument);
[[noreturn]] void outOfRange(std::string_view entry, std::size_t index, const Argument& argument);

// What an argument of type T must be, as an error or help says it.
template <class T>
constexpr std::string_view kindOf()
{
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_integral_v<T>) {
        return "a whole number";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else {
        return "a text";
    }
}

template <class T>
T read(std::string_view entry, std::size_t index, const Argument& argument)
{
    if constexpr (std::is_same_v<T, bool>) {
        return flag(entry, index, argument);
    } else if constexpr (std::is_integral_v<T>) {
        auto n = wholeNumber(entry, index, argument);
        if (!std::in_range<T>(n)) outOfRange(entry, index, argument);
        return static_cast<T>(n);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(realNumber(entry, index, argument));
    } else {
        static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>,
                      "entry parameters are numbers, booleans or texts");
        return T(argument.text);
    }
}

}  // namespace EntryArgument
