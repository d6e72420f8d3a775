#pragma once

#include <cstdint>
#include <string>
#include <vector>

class JiangquanduobaoLayer;

// The popup of the player's numbers in one issue, six a line, the first
// line lowest.
namespace DuobaoNumbersPopup {

void openNumbersPopup(JiangquanduobaoLayer& panel, std::int64_t issueId, const std::vector<std::string>& numbers);

}  // namespace DuobaoNumbersPopup
