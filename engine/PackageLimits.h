#pragma once

#include <cstdint>

namespace engine {

// Bounds on one package's download and install. A real package stays far
// under each; past any of them the package counts as not arrived. The
// transfer bounds hold a server that trickles: a slow phone line still
// moves a few tens of kilobytes a second.
struct PackageLimits {
    double totalSeconds = 10 * 60;
    // The transfer fails when it moves less than this many bytes a second
    // for lowSpeedSeconds on end.
    long minimumBytesPerSecond = 2048;
    long lowSpeedSeconds = 20;
    std::int64_t maxDownloadBytes = std::int64_t{256} << 20;
    std::uint64_t maxUnpackedBytes = std::uint64_t{1} << 30 >> 1;  // 512 MiB
    std::uint64_t maxEntries = 20'000;
};

}  // namespace engine
