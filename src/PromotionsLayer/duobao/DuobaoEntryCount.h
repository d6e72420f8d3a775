#pragma once

#include <cstdint>

// The number of entries a join asks for: from 1, never above the places
// left when the join page opened. A step that would pass either limit
// changes nothing; the count never moves part of the way.
class DuobaoEntryCount {
public:
    explicit DuobaoEntryCount(std::int64_t placesLeft) : placesLeft_(placesLeft) {}

    std::int64_t count() const { return count_; }
    // Whether the step applied.
    bool step(std::int64_t by)
    {
        const std::int64_t next = count_ + by;
        if (by > 0 ? next > placesLeft_ : next < 1) return false;
        count_ = next;
        return true;
    }

private:
    std::int64_t placesLeft_;
    std::int64_t count_ = 1;
};
