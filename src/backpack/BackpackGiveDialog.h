#pragma once

#include "src/backpack/BackpackItemDialog.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class Text;
class TextField;
}  // namespace engine::ui

// The give dialog: once the server said how many gives are left, the
// player types a count and a receiver's id; the give button checks them and
// looks the receiver up; the panel confirms with the receiver's nickname,
// and OK gives what that look-up confirmed. The answers arrive through the
// screen.
class BackpackGiveDialog : public BackpackItemDialog {
public:
    static constexpr int kCountLength = 3;
    static constexpr int kReceiverLength = 8;
    static constexpr std::int64_t kUnlimited = -1;

    static constexpr Parts kParts{"src/backpack/beibao/giveNode.csb", "nameText", "iconImg", "giveBtn",
                                  "tipslayer", "Text_21", "closeBtn"};

    using BackpackItemDialog::BackpackItemDialog;

    std::string_view typeName() const override { return "BackpackGiveDialog"; }

    // The answer to the gives-left step: the dialog becomes ready.
    void showGivesLeft(std::int64_t givesLeft);
    // The answer to a look-up of `receiver` for `count` units.
    void showLookUp(const std::string& nick, std::int64_t count, std::int64_t receiver);

    // The give button: the give test, then a look-up.
    void pressAction() override;

    std::optional<std::int64_t> giveNum;  // none until the gives-left answer
    int presentTag = 0;  // 1: the panel confirms a named receiver

private:
    const Parts& parts() const override { return kParts; }
    bool confirms() const override { return presentTag == 1; }
    // The give that the last look-up confirmed.
    void sendConfirmed(BackpackLayer& screen) override;
    struct Confirmed {
        std::int64_t count = 0;
        std::int64_t receiver = 0;
    };

    void fill(ScreenLayout& layout) override;
    void limitInputs();

    std::shared_ptr<engine::ui::TextField> m_countInput;
    std::shared_ptr<engine::ui::TextField> m_receiverInput;
    std::shared_ptr<engine::ui::Text> m_givesLeft;
    Confirmed m_confirmed;
};
