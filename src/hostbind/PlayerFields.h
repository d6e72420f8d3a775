#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The player's numeric fields as the host keeps them, by slot (PlayerField).
std::int64_t playerNumber(int slot);
// Writes the field's new total; the host takes values, never increments.
void setPlayerNumber(int slot, std::int64_t total);
// Writes the new total the reply carries under `key`, 0 included, when it is
// a whole number of at least 0; an absent or any other value is logged,
// naming `what`, and the field stays as it is. `flag` is the host's optional
// third argument. Gives the total written.
std::optional<std::int64_t> writeReplyTotal(int slot, const FieldTable& reply, std::string_view key,
                                            std::string_view what, std::optional<int> flag = std::nullopt);
// Raises the field by `gain` through the checked addition; a negative gain
// or a sum out of range is logged and writes nothing. Gives the total written.
std::optional<std::int64_t> raisePlayerNumber(int slot, std::int64_t gain, std::string_view what);
