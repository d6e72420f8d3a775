/*
 * Formats the draw's numbers as texts. The padding is a least width, not a limit: at five digits
 * 42 becomes "00042", while 123456 stays whole.
 */
#include "src/PromotionsLayer/duobao/DuobaoTexts.h"

#include <cstdio>

namespace {

std::string zeroPadded(std::int64_t value, int width)
{
    // A 64-bit number takes at most 20 characters with its sign, so 32 are enough for both widths
    // used here.
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

}  // namespace

namespace DuobaoTexts {

std::string issueNumber(std::int64_t id) { return zeroPadded(id, 8); }
std::string luckyNumber(std::int64_t number) { return zeroPadded(number, 5); }
std::string percent(std::int64_t progress) { return std::to_string(progress) + "%"; }
std::string joinedTimes(std::int64_t count) { return "你已参与" + std::to_string(count) + "次夺宝"; }

}  // namespace DuobaoTexts
