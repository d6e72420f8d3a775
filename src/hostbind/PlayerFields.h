#pragma once

#include <cstdint>

// The player's numeric fields as the host keeps them, by slot (PlayerField).
std::int64_t playerNumber(int slot);
// Writes the field's new total; the host takes values, never increments.
void setPlayerNumber(int slot, std::int64_t total);
