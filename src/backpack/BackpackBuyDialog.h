#pragma once

#include "src/backpack/PropRecord.h"
#include "src/ui/BaseLayer.h"

#include <cstdint>
#include <memory>

class BackpackLayer;

namespace engine::ui {
class Text;
class TextField;
}  // namespace engine::ui

// The buy dialog: the player types a count, the dialog checks it against
// the item's price and VIP level and the player's gold or diamonds, shows
// the cost in its message panel, and OK sends the purchase of the count
// that passed the checks. The answer (through the screen) closes it.
class BackpackBuyDialog : public BaseLayer {
public:
    static constexpr int kCountLength = 3;

    static std::shared_ptr<BackpackBuyDialog> create(const std::shared_ptr<BackpackLayer>& screen, std::int64_t itemId,
                                                     std::shared_ptr<PropCell> cell);

    std::string_view typeName() const override { return "BackpackBuyDialog"; }
    void init() override;

    // The checks of a press of the buy button.
    void pressBuy();
    // OK: buys what the last check passed, once; otherwise hides the panel.
    void pressOk();

    int buyTag = 0;  // 1: the last check passed

private:
    void showTips(const std::string& text, int passed);
    void setPanelVisible(bool visible);

    std::weak_ptr<BackpackLayer> m_screen;
    std::int64_t m_itemId = 0;
    std::shared_ptr<PropCell> m_cell;
    std::shared_ptr<engine::Node> m_root;
    std::shared_ptr<engine::ui::TextField> m_buyNum;
    std::int64_t m_checkedCount = 0;
    bool m_purchaseOut = false;
};
