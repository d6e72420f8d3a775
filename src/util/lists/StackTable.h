#pragma once

#include "engine/Log.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A list with a read cursor: elements are appended or inserted, and a reader
// walks them from the front with getNextElement while isHaveNext. Positions
// count from 1; the cursor is the position last read (0: before the first).
template <class T>
class StackTable {
public:
    // An object with an empty list; the same as create().
    StackTable() = default;
    static StackTable create() { return StackTable(); }

    // A new empty list, the cursor before its first element.
    void init()
    {
        table.clear();
        index = 0;
    }
    void resetIdx() { index = 0; }
    // Unchecked: a cursor past the end simply has no next element.
    void setIdx(std::size_t position) { index = position; }
    std::size_t getIdx() const { return index; }

    void pushElement(T element) { table.push_back(std::move(element)); }
    void pushElements(std::span<const T> elements) { table.insert(table.end(), elements.begin(), elements.end()); }

    // At a position from 1 to the count plus 1; the elements from there on
    // move one place back, the cursor stays. Any other position is logged
    // and changes nothing.
    void insert(std::size_t position, T element)
    {
        if (position < 1 || position > table.size() + 1) {
            engine::logLine("StackTable: insert at " + std::to_string(position) + " outside 1.." +
                            std::to_string(table.size() + 1) + " ignored");
            return;
        }
        table.insert(table.begin() + static_cast<std::ptrdiff_t>(position - 1), std::move(element));
    }

    std::optional<T> getElementAtIdx(std::size_t position) const
    {
        if (position < 1 || position > table.size()) return std::nullopt;
        return table[position - 1];
    }

    bool isHaveNext() const { return index + 1 <= table.size(); }
    std::optional<T> getNextElement()
    {
        if (!isHaveNext()) return std::nullopt;
        ++index;
        return table[index - 1];
    }

    void removeAllElement() { init(); }
    // The list itself: changing it changes the object.
    std::vector<T>& getAllElement() { return table; }

private:
    std::vector<T> table;
    std::size_t index = 0;
};
