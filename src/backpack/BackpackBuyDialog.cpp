/*
 * Checks a typed purchase and keeps the count that passed until the player confirms it.
 * pressAction() tests the count, the VIP level and the balance in that order, and the first
 * failure ends the press with a message. showTips() records the outcome in buyTag, which
 * confirms() reads, and sendConfirmed() passes the stored count to the screen.
 */
#include "src/backpack/BackpackBuyDialog.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "src/backpack/BackpackHostData.h"
#include "src/backpack/BackpackLayer.h"
#include "src/backpack/NumberText.h"
#include "src/config/ItemAttribute.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/screen/ScreenLayout.h"

namespace {

using namespace BackpackHost;

constexpr const char* kDiamondFrame = "common_diamond.png";

// Price times count; std::nullopt when it does not fit.
std::optional<std::int64_t> costOf(std::int64_t unitPrice, std::int64_t count)
{
    std::int64_t cost = 0;
    // The builtin returns true on overflow, so a wrapped product is never taken for a cost.
    if (__builtin_mul_overflow(unitPrice, count, &cost)) return std::nullopt;
    return cost;
}

}  // namespace

void BackpackBuyDialog::fill(ScreenLayout& layout)
{
    if (auto price = layout.optional<engine::ui::Text>("priceText")) {
        price->setString(std::to_string(itemNumber(ItemAttribute::UNIT_PRICE, m_itemId)));
    }
    auto coin = layout.optional<engine::ui::ImageView>("coinImg");
    if (coin && itemNumber(ItemAttribute::BUY_CURRENCY, m_itemId) == ItemCurrency::DIAMONDS) {
        coin->loadTexture(kDiamondFrame, true);
    }
    m_buyNum = layout.optional<engine::ui::TextField>("buyNum");
    limitInput(m_buyNum.get(), kCountLength);
}

void BackpackBuyDialog::showTips(const std::string& text, int passed)
{
    buyTag = passed;
    showPanel(text);
}

void BackpackBuyDialog::pressAction()
{
    if (!m_root) return;
    // Without an input field the text counts as empty.
    const auto count = NumberText::readWholeNumber(m_buyNum ? m_buyNum->getString() : "");
    if (!count || *count <= 0) {
        showTips("请输入正确的购买数量！", 0);
        return;
    }
    const std::int64_t vipNeeded = itemNumber(ItemAttribute::BUY_VIP, m_itemId);
    if (vipNeeded > playerNumber(PlayerField::VIP_LEVEL)) {
        showTips("需要贵族" + std::to_string(vipNeeded) + "才可以购买！", 0);
        return;
    }
    const std::int64_t currency = itemNumber(ItemAttribute::BUY_CURRENCY, m_itemId);
    const bool gold = currency == ItemCurrency::GOLD;
    // At a unit price of 50 and a count of 3 the cost is 150, so a balance of 120 is refused and
    // one of 150 passes. A cost that overflowed is refused like one above the balance.
    const auto cost = costOf(itemNumber(ItemAttribute::UNIT_PRICE, m_itemId), *count);
    const std::int64_t held = playerNumber(gold ? PlayerField::PURCHASE_GOLD : PlayerField::DIAMONDS);
    if (gold && (!cost || *cost > held)) {
        showTips("你的金币不够哦！", 0);
        return;
    }
    if (currency == ItemCurrency::DIAMONDS && (!cost || *cost > held)) {
        showTips("你的钻石不够哦！", 0);
        return;
    }
    // Stored only after the checks have passed. OK sends this number and not the field's text, so
    // the purchase matches the cost shown even if the field is edited afterwards.
    m_checkedCount = *count;
    showTips("本次购买需要" + std::to_string(cost.value_or(0)) + (gold ? "金币！" : "钻石！"), 1);
}

void BackpackBuyDialog::sendConfirmed(BackpackLayer& screen)
{
    screen.sendPayItemCmd(m_itemId, m_checkedCount, m_cell, self<BackpackBuyDialog>());
}
