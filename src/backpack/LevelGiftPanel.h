#pragma once

#include "src/data/LevelGiftTable.h"

#include <memory>
#include <optional>

class BaseLayer;
class FieldTable;

// The level gift a use opened, told by the items it gained: using gift N
// gains gift N + 1, so the last gained level gift names the row of the one
// before it; with none gained it was the last gift. std::nullopt when that
// row does not exist (a gained first gift).
std::optional<Gradegiftbag::Row> openedGiftRow(const FieldTable& gainedItems);

// Shows what the opened level gift contained, on `screen` above its pages,
// with sound 4; nothing when no row fits.
void giftopen(BaseLayer& screen, const FieldTable& resp);
