#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// A new list with the elements in reverse order.
template <class T>
std::vector<T> reverseTable(const std::vector<T>& list)
{
    return {list.rbegin(), list.rend()};
}

// Takes out, in place, every element of length 0 (an empty text or list).
template <class T>
void cleanEmputyTable(std::vector<T>& list)
{
    std::erase_if(list, [](const T& element) { return std::size(element) == 0; });
}
