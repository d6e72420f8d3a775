/*
 * Gives items in two round trips: a look-up of the receiver, then the give itself. showGivesLeft
 * must come first, since pressAction does nothing until giveNum is set. A press that passes the
 * checks sends the look-up; showLookUp stores the confirmed count and receiver and sets presentTag
 * to 1, which lets sendConfirmed follow.
 */
#include "src/backpack/BackpackGiveDialog.h"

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

constexpr const char* kWrongInput = "请输入正确的赠送ID和数量！";

}  // namespace

void BackpackGiveDialog::fill(ScreenLayout& layout)
{
    // The name keeps the item id too.
    if (auto name = layout.optional(kParts.name)) name->setTag(static_cast<int>(m_itemId));
    m_countInput = layout.optional<engine::ui::TextField>("TextField_1");
    m_receiverInput = layout.optional<engine::ui::TextField>("TextField_2");
    m_givesLeft = layout.optional<engine::ui::Text>("residueNumFnt");
}

void BackpackGiveDialog::limitInputs()
{
    limitInput(m_countInput.get(), kCountLength);
    limitInput(m_receiverInput.get(), kReceiverLength);
}

void BackpackGiveDialog::showGivesLeft(std::int64_t givesLeft)
{
    limitInputs();
    giveNum = givesLeft;
    presentTag = 0;
    if (m_givesLeft) m_givesLeft->setString(givesLeft == kUnlimited ? "不限" : std::to_string(givesLeft));
    setPanelVisible(false);
}

void BackpackGiveDialog::showLookUp(const std::string& nick, std::int64_t count, std::int64_t receiver)
{
    limitInputs();
    // A nickname that reads as zero is taken as the answer for an unknown id.
    if (NumberText::readsAsZero(nick)) {
        presentTag = 0;
        showPanel("你输入的ID不存在哦！");
        return;
    }
    // Taken from the answer, not from the input fields, so later typing does not change what OK
    // gives.
    m_confirmed = {count, receiver};
    presentTag = 1;
    showPanel("是否赠送给" + nick + "  \n" + std::to_string(count) + "个" + itemText(ItemAttribute::NAME, m_itemId) +
              "！");
}

void BackpackGiveDialog::pressAction()
{
    // Ready only once the gives left are known.
    if (!giveNum || confirmedOut()) return;
    // Withdraws the earlier confirmation, so OK cannot give to the previous receiver while a new
    // look-up is under way.
    presentTag = 0;
    const auto receiver = NumberText::readWholeNumber(m_receiverInput ? m_receiverInput->getString() : "");
    const auto count = NumberText::readWholeNumber(m_countInput ? m_countInput->getString() : "");
    if (receiver && *receiver == playerNumber(PlayerField::USER_ID)) {
        showPanel("不能送给自己哦！");
        return;
    }
    // Only 0 means used up; kUnlimited is -1 and passes.
    if (*giveNum == 0) {
        showPanel("剩余可赠送次数不足！");
        return;
    }
    // The empty tests come first, so a missing number is not dereferenced.
    if (!receiver || !count || *receiver <= 0 || *count <= 0) {
        showPanel(kWrongInput);
        return;
    }
    // The screen is held weakly; if it has gone, nothing is sent.
    if (auto screen = m_screen.lock()) {
        screen->sendPresentCmd({m_itemId, *count, *receiver, m_cell}, BackpackLayer::kLookUpReceiver);
    }
}

void BackpackGiveDialog::sendConfirmed(BackpackLayer& screen)
{
    // The same command as the look-up, but with kGive as its step.
    screen.sendPresentCmd({m_itemId, m_confirmed.count, m_confirmed.receiver, m_cell}, BackpackLayer::kGive);
}
