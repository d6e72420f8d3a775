/*
 * Turns an entry of the list reply into typed goods data, and derives titles, currency and
 * countdown texts from plain numbers. Counts and amounts pass through wholeNumber, so a fractional
 * one ends up absent instead of rounded. The type functions compare the type number with fixed
 * limits and keep no state.
 */
#include "src/PromotionsLayer/RushGoods.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstDiamondType = 2;
constexpr int kDiamondPurchaseType = 3;
constexpr int kGoldPurchaseKind = 9;
constexpr int kDiamondPurchaseKind = 10;

bool isClaimed(int type) { return type == 0 || type == 2; }

std::string twoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A count or an amount: a whole number, never a fraction cut down to one.
std::optional<std::int64_t> wholeNumber(const FieldTable& value)
{
    if (value.kind() == FieldKind::Double) {
        const double number = value.asDouble();
        constexpr double kLimit = 9e15;  // well inside int64 and exact in a double
        // The negated comparison also catches NaN, for which <= is false. A value of 2.5 fails the
        // trunc test, while 3.0 goes on to optInt.
        if (!(std::abs(number) <= kLimit) || std::trunc(number) != number) return std::nullopt;
    }
    return value.optInt();
}

}  // namespace

RushGoods RushGoods::fromReply(const FieldTable& entry)
{
    RushGoods goods;
    goods.id = wholeNumber(entry["id"]);
    goods.typeId = static_cast<int>(entry["typeid"].asInt());
    goods.shopvalue = entry["shopvalue"].optDouble();
    goods.sourcegetscore = wholeNumber(entry["sourcegetscore"]);
    goods.lastgetscore = wholeNumber(entry["lastgetscore"]);
    goods.surpluschange = wholeNumber(entry["surpluschange"]);
    goods.totalchange = wholeNumber(entry["totalchange"]);
    if (const auto status = entry["othershopstatus"].optInt()) goods.othershopstatus = static_cast<int>(*status);
    goods.giftpic = entry["pic"].asString();
    return goods;
}

namespace RushGoodsType {

std::string_view openTitle(int type) { return isClaimed(type) ? "领取" : "抢购"; }
std::string_view doneTitle(int type) { return isClaimed(type) ? "已领取" : "已购买"; }
bool isDiamonds(int type) { return type >= kFirstDiamondType; }
std::string_view currencyWord(int type) { return isDiamonds(type) ? "钻石" : "金币"; }
// This limit is one above the one in isDiamonds: type 2 counts as diamonds there but still gives
// kind 9 here.
int purchaseKind(int type) { return type >= kDiamondPurchaseType ? kDiamondPurchaseKind : kGoldPurchaseKind; }

}  // namespace RushGoodsType

RushCountdownTexts RushCountdownTexts::of(std::int64_t secondsLeft)
{
    const std::int64_t seconds = std::max<std::int64_t>(secondsLeft, 0);
    const std::int64_t hours = seconds / 3600;
    // For 3725 seconds, hours is 1 and minutes is 125 / 60 = 2, giving "01" and "02"; the last 5
    // seconds are dropped.
    const std::int64_t minutes = (seconds - 3600 * hours) / 60;
    return {twoDigits(hours), twoDigits(minutes)};
}
