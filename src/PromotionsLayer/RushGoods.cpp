#include "src/PromotionsLayer/RushGoods.h"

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
    goods.id = entry["id"].optInt();
    goods.typeId = static_cast<int>(entry["typeid"].asInt());
    goods.shopvalue = entry["shopvalue"].optDouble();
    goods.sourcegetscore = entry["sourcegetscore"].optInt();
    goods.lastgetscore = entry["lastgetscore"].optInt();
    goods.surpluschange = entry["surpluschange"].optInt();
    goods.totalchange = entry["totalchange"].optInt();
    if (const auto status = entry["othershopstatus"].optInt()) goods.othershopstatus = static_cast<int>(*status);
    goods.giftpic = entry["pic"].asString();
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
    const std::int64_t seconds = std::max<std::int64_t>(secondsLeft, 0);
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds - 3600 * hours) / 60;
    return {twoDigits(hours), twoDigits(minutes)};
}
