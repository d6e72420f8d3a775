#pragma once

#include <cstdint>
#include <string>

// The texts the ticket treasure draw shows of its numbers.
namespace DuobaoTexts {

// An issue number: eight digits with leading zeros.
std::string issueNumber(std::int64_t id);
// A winning or entry number: five digits with leading zeros.
std::string luckyNumber(std::int64_t number);
// "42%".
std::string percent(std::int64_t progress);
// "你已参与3次夺宝".
std::string joinedTimes(std::int64_t count);

}  // namespace DuobaoTexts
