/*
 * Turns award entries into display text, the list builder naming each entry through the
 * single-name lookup.
 */
#include "src/everyday_register/sign_gift_listinfo.h"

#include "src/util/protobuf/FieldTable.h"

std::string signAwardName(std::int64_t type)
{
    // Types count from 1 and the array from 0: type 2 reads index 1, 钻石, while 0 and 15 fall
    // through to the numbered name.
    if (type >= 1 && type <= static_cast<std::int64_t>(signAwardTable.size())) {
        return std::string(signAwardTable[static_cast<std::size_t>(type - 1)]);
    }
    return "奖励" + std::to_string(type);
}

std::string signAwardListText(const FieldTable& awards)
{
    std::string text;
    for (const auto& award : awards) {
        if (!text.empty()) text += ",";
        text += signAwardName(award.read<std::int64_t>("type").value_or(0)) + "x" +
                std::to_string(award.read<std::int64_t>("count").value_or(0));
    }
    return text;
}
