/*
 * Cuts the text into whole characters first and masks them afterwards, so a multi-byte character
 * counts as one and gives one '*'.
 */
#include "src/usercenter/PhoneNumberMask.h"

#include "engine/TextMetrics.h"

#include <vector>

std::string maskedPhoneNumber(std::string_view number)
{
    constexpr std::size_t kShownFirst = 3;
    constexpr std::size_t kShownLast = 4;
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < number.size();) {
        const std::size_t length = engine::TextMetrics::characterLength(number.substr(at));
        characters.push_back(number.substr(at, length));
        at += length;
    }
    // Seven characters would leave nothing to mask. This test also keeps size() - kShownLast from
    // wrapping for texts under four characters.
    const bool showEnds = characters.size() > kShownFirst + kShownLast;
    std::string shown;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const bool visible = showEnds && (i < kShownFirst || i >= characters.size() - kShownLast);
        shown += visible ? std::string(characters[i]) : std::string("*");
    }
    return shown;
}
