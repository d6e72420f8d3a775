#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <optional>
#include <string_view>

// Which entries of the activity list get a tab, and what the tab says.
namespace ActivityAdmission {

// The entry's activity code when it gets a tab: 104 only with the name
// "10.01" (open or not); 105 when open and the host's version passes the
// check; the other known codes when open; nothing for unknown codes and
// codes that are no number. Numbers may come as digit texts.
std::optional<int> admittedCode(const FieldTable& entry, bool doubleFestivalVersionPasses);

// The tab's label; empty for the blank tabs (104, 105, 106).
std::string_view tabLabel(int code);

}  // namespace ActivityAdmission
