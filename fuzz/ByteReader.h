#pragma once

#include "fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace fuzz {

// Reads a fuzz input front to back as a script of choices and numbers, so a
// seed can be written by hand byte by byte. Past the end everything reads
// as 0.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

    bool empty() const { return left_ == 0; }

    std::uint8_t byte()
    {
        if (left_ == 0) return 0;
        --left_;
        return *data_++;
    }

    // One of `count` choices, from one byte.
    std::size_t pick(std::size_t count) { return count == 0 ? 0 : byte() % count; }

    // The next sizeof(T) bytes as they lie in memory.
    template <class T>
    T number()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)] = {};
        for (auto& b : bytes) b = byte();
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    // A length byte, then that many bytes.
    std::string text()
    {
        std::string out;
        for (std::size_t length = byte(); length > 0 && left_ > 0; --length) out += static_cast<char>(byte());
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t left_;
};

// One input played as a script by a fresh Run(ByteReader&).play().
template <class Run>
int playScript(const std::uint8_t* data, std::size_t size)
{
    ByteReader input(data, size);
    Run(input).play();
    return 0;
}

}  // namespace fuzz

// The libFuzzer entry points of a target that plays every input as a script
// of `Run`, with log lines dropped.
#define LOBBY_FUZZ_PLAY_SCRIPTS(Run)                                                \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                             \
    {                                                                               \
        fuzz::silenceLog();                                                         \
        return 0;                                                                   \
    }                                                                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) \
    {                                                                               \
        return fuzz::playScript<Run>(data, size);                                   \
    }
