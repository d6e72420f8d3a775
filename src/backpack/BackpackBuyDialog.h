#pragma once

#include "src/backpack/BackpackItemDialog.h"

#include <cstdint>
#include <memory>

namespace engine::ui {
class TextField;
}

// The buy dialog: the player types a count, the dialog checks it against
// the item's price and VIP level and the player's gold or diamonds, shows
// the cost in its message panel, and OK sends the purchase of the count
// that passed the checks. The answer (through the screen) closes it.
class BackpackBuyDialog : public BackpackItemDialog {
public:
    static constexpr int kCountLength = 3;

    BackpackBuyDialog(std::weak_ptr<BackpackLayer> screen, std::int64_t itemId, std::shared_ptr<PropCell> cell);

    std::string_view typeName() const override { return "BackpackBuyDialog"; }

    // The checks of a press of the buy button.
    void pressAction() override;
    // OK: buys what the last check passed, once; otherwise hides the panel.
    void pressOk() override;

    int buyTag = 0;  // 1: the last check passed

private:
    void fill(ScreenLayout& layout) override;
    void showTips(const std::string& text, int passed);

    std::shared_ptr<engine::ui::TextField> m_buyNum;
    std::int64_t m_checkedCount = 0;
    bool m_purchaseOut = false;
};
