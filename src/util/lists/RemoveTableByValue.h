#pragma once

#include <cstddef>
#include <vector>

// Takes out the first element equal to `value`, or every one when `all` is
// set, keeping the order of the rest; gives how many were taken out.
template <class T, class U>
int remove_table_by_value(std::vector<T>& list, const U& value, bool all = false)
{
    int removed = 0;
    for (std::size_t i = 0; i < list.size();) {
        if (list[i] == value) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
            if (!all) break;
        } else {
            ++i;
        }
    }
    return removed;
}
