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

    static constexpr Parts kParts{"src/backpack/beibao/buyNode.csb", "itemName", "itemImg", "buyBtn",
                                  "tipsLayer", "tipsText", "tipscloseBtn"};

    using BackpackItemDialog::BackpackItemDialog;

    std::string_view typeName() const override { return "BackpackBuyDialog"; }

    // The checks of a press of the buy button.
    void pressAction() override;

    int buyTag = 0;  // 1: the last check passed

private:
    const Parts& parts() const override { return kParts; }
    bool confirms() const override { return buyTag == 1; }
    // The purchase of the count that passed the last check.
    void sendConfirmed(BackpackLayer& screen) override;
    void fill(ScreenLayout& layout) override;
    void showTips(const std::string& text, int passed);

    std::shared_ptr<engine::ui::TextField> m_buyNum;
    std::int64_t m_checkedCount = 0;
};
