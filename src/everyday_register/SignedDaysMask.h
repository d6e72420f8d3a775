#pragma once

#include <cstdint>
#include <vector>

// The month's signed days from the server's bit mask: day d (1 to 31) is
// signed when bit 31 - d is set, so day 1 is bit 30 and day 31 bit 0; bit 31
// belongs to no day. Entry d - 1 of the result is 1 for a signed day d, else 0.
std::vector<int> signedDaysFromMask(std::int32_t days);
