/*
 * Reads one goods entry out of a reply and derives titles, currency, purchase kind and countdown
 * texts from plain numbers, keeping no state. The type rules overlap: type 2 is claimed like type
 * 0 and counts as diamonds like type 3, yet its purchase kind is 9, that of gold.
 */
#include "src/PromotionsLayer/qianggou/RushGoods.h"

#include <algorithm>

namespace {

constexpr int kFirstDiamondType = 2;
constexpr int kDiamondPurchaseType = 3;
constexpr int kGoldPurchaseKind = 9;
constexpr int kDiamondPurchaseKind = 10;

bool isClaimed(int type) { return type == 0 || type == 2; }

std::string twoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

RushGoods RushGoods::fromReply(const FieldTable& entry)
{
    RushGoods goods;
    goods.id = entry.read<std::int64_t>("id");
    goods.typeId = entry.read<int>("typeid");
    goods.shopvalue = entry.read<double>("shopvalue");
    goods.sourcegetscore = entry.read<std::int64_t>("sourcegetscore");
    goods.lastgetscore = entry.read<std::int64_t>("lastgetscore");
    goods.surpluschange = entry.read<std::int64_t>("surpluschange");
    goods.totalchange = entry.read<std::int64_t>("totalchange");
    goods.othershopstatus = entry.read<int>("othershopstatus");
    // Unlike the optional numbers, a missing picture name becomes an empty text.
    goods.giftpic = entry.read<std::string>("pic").value_or("");
    return goods;
}

namespace RushGoodsType {

std::string_view openTitle(int type) { return isClaimed(type) ? "领取" : "抢购"; }
std::string_view doneTitle(int type) { return isClaimed(type) ? "已领取" : "已购买"; }
bool isDiamonds(int type) { return type >= kFirstDiamondType; }
std::string_view currencyWord(int type) { return isDiamonds(type) ? "钻石" : "金币"; }
int purchaseKind(int type) { return type >= kDiamondPurchaseType ? kDiamondPurchaseKind : kGoldPurchaseKind; }

}  // namespace RushGoodsType

RushCountdownTexts RushCountdownTexts::of(std::int64_t secondsLeft)
{
    // Without the clamp, a negative time could give texts such as "0-1".
    const std::int64_t seconds = std::max<std::int64_t>(secondsLeft, 0);
    const std::int64_t hours = seconds / 3600;
    // For 3725 seconds, hours is 1 and minutes is 125 / 60 = 2, shown as "01" and "02"; the last 5
    // seconds are dropped.
    const std::int64_t minutes = (seconds - 3600 * hours) / 60;
    return {twoDigits(hours), twoDigits(minutes)};
}
