#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One goods entry of a rush-purchase round, as the list reply gives it.
// Numbers may come as digit texts; an absent or unreadable value stays
// absent.
struct RushGoods {
    // The player's state for the goods.
    static constexpr int kOpen = 1;
    static constexpr int kDone = 2;
    static constexpr int kSoldOut = 3;

    std::optional<std::int64_t> id;
    std::optional<int> typeId;
    std::optional<double> shopvalue;  // yuan; 0 is free
    std::optional<std::int64_t> sourcegetscore;
    std::optional<std::int64_t> lastgetscore;
    std::optional<std::int64_t> surpluschange;
    std::optional<std::int64_t> totalchange;
    std::optional<int> othershopstatus;
    std::string giftpic;  // a frame name without ".png"

    static RushGoods fromReply(const FieldTable& entry);

    // Decided by the price alone, not by the type.
    bool isFree() const { return shopvalue == 0.0; }
};

// What a goods type means: free types 0 and 2 are claimed, the others
// bought; types below 2 are gold, from 2 up diamonds; the purchase kind is
// 9 below type 3 and 10 from type 3 up.
namespace RushGoodsType {

std::string_view openTitle(int type);
std::string_view doneTitle(int type);
std::string_view currencyWord(int type);
bool isDiamonds(int type);
int purchaseKind(int type);

}  // namespace RushGoodsType

// The countdown's hours and minutes texts for `secondsLeft`, each with a
// leading "0" below 10; hours are not capped. Time past the end shows as 0.
struct RushCountdownTexts {
    std::string hours;
    std::string minutes;

    static RushCountdownTexts of(std::int64_t secondsLeft);
};
