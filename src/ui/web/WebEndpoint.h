#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One script of the web activity server: its path below the base address
// and its query keys in the order they are sent.
struct WebEndpoint {
    static constexpr std::size_t kMaxKeys = 4;

    std::string_view path;
    std::array<std::string_view, kMaxKeys> keys{};
    // The query starts with an empty pair: "?&userid=...".
    bool emptyFirstPair = false;

    constexpr std::size_t keyCount() const
    {
        std::size_t count = 0;
        while (count < kMaxKeys && !keys[count].empty()) ++count;
        return count;
    }
    // The script's file name, for log lines.
    constexpr std::string_view script() const { return path.substr(path.rfind('/') + 1); }
};
