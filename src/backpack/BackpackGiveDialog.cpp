#include "src/backpack/BackpackGiveDialog.h"

#include "engine/Log.h"
#include "engine/UiLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "src/backpack/BackpackHostData.h"
#include "src/backpack/BackpackLayer.h"
#include "src/backpack/NumberText.h"
#include "src/config/ItemAttribute.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"

namespace {

using namespace BackpackHost;

constexpr const char* kLayoutFile = "src/backpack/beibao/giveNode.csb";
constexpr const char* kWrongInput = "请输入正确的赠送ID和数量！";

}  // namespace

std::shared_ptr<BackpackGiveDialog> BackpackGiveDialog::create(const std::shared_ptr<BackpackLayer>& screen,
                                                               std::int64_t itemId, std::shared_ptr<PropCell> cell)
{
    auto dialog = construct<BackpackGiveDialog>();
    dialog->m_screen = screen;
    dialog->m_itemId = itemId;
    dialog->m_cell = std::move(cell);
    dialog->init();
    return dialog;
}

void BackpackGiveDialog::init()
{
    m_root = engine::UiLoader::createNode(kLayoutFile);
    if (!m_root) {
        engine::logLine("backpack: no give dialog layout; the dialog stays empty");
        return;
    }
    m_root->setPosition(gWinSize.width / 2, gWinSize.height / 2);
    addChild(m_root);

    if (auto name = m_root->findChildByName<engine::ui::Text>("nameText")) {
        name->setString(itemText(ItemAttribute::NAME, m_itemId));
        name->setTag(static_cast<int>(m_itemId));
    }
    if (auto icon = m_root->findChildByName<engine::ui::ImageView>("iconImg")) {
        icon->loadTexture("icon/" + itemText(ItemAttribute::ICON, m_itemId) + ".png");
    }
    m_countInput = m_root->findChildByName<engine::ui::TextField>("TextField_1");
    m_receiverInput = m_root->findChildByName<engine::ui::TextField>("TextField_2");
    m_panel = m_root->getChildByName("tipslayer");
    setPanelVisible(false);

    const std::weak_ptr<BackpackGiveDialog> weak = std::static_pointer_cast<BackpackGiveDialog>(shared_from_this());
    auto onClick = [weak](const std::shared_ptr<engine::Node>& parent, std::string_view name,
                          void (BackpackGiveDialog::*action)()) {
        auto button = parent ? parent->getChildByName<engine::ui::Button>(name) : nullptr;
        if (!button) return;
        button->addClickEventListener([weak, action](const std::shared_ptr<engine::Node>&) {
            if (auto self = weak.lock()) ((*self).*action)();
        });
    };
    onClick(m_root, "giveBtn", &BackpackGiveDialog::pressGive);
    onClick(m_panel, "okBtn", &BackpackGiveDialog::pressOk);
    if (auto close = m_root->getChildByName<engine::ui::Button>("closeBtn")) {
        close->addClickEventListener([weak](const std::shared_ptr<engine::Node>&) {
            if (auto self = weak.lock()) self->removeFromParent();
        });
    }
    if (auto close = m_panel ? m_panel->getChildByName<engine::ui::Button>("closeBtn") : nullptr) {
        close->addClickEventListener([weak](const std::shared_ptr<engine::Node>&) {
            if (auto self = weak.lock()) self->setPanelVisible(false);
        });
    }
}

void BackpackGiveDialog::limitInputs()
{
    for (const auto& [input, length] : {std::pair{m_countInput, kCountLength}, std::pair{m_receiverInput, kReceiverLength}}) {
        if (!input) continue;
        input->setMaxLengthEnabled(true);
        input->setMaxLength(length);
    }
}

void BackpackGiveDialog::setPanelVisible(bool visible)
{
    if (m_panel) m_panel->setVisible(visible);
}

void BackpackGiveDialog::showPanel(const std::string& text)
{
    setPanelVisible(true);
    if (auto label = m_panel ? m_panel->getChildByName<engine::ui::Text>("Text_21") : nullptr) label->setString(text);
}

void BackpackGiveDialog::showGivesLeft(std::int64_t givesLeft)
{
    limitInputs();
    giveNum = givesLeft;
    presentTag = 0;
    if (auto left = m_root ? m_root->findChildByName<engine::ui::Text>("residueNumFnt") : nullptr) {
        left->setString(givesLeft == kUnlimited ? "不限" : std::to_string(givesLeft));
    }
    setPanelVisible(false);
}

void BackpackGiveDialog::showLookUp(const std::string& nick, std::int64_t count, std::int64_t receiver)
{
    limitInputs();
    if (NumberText::readsAsZero(nick)) {
        presentTag = 0;
        showPanel("你输入的ID不存在哦！");
        return;
    }
    m_confirmed = {count, receiver};
    presentTag = 1;
    showPanel("是否赠送给" + nick + "  \n" + std::to_string(count) + "个" + itemText(ItemAttribute::NAME, m_itemId) +
              "！");
}

void BackpackGiveDialog::pressGive()
{
    // Ready only once the gives left are known.
    if (!giveNum || m_giveOut) return;
    presentTag = 0;
    const auto receiver = NumberText::readWholeNumber(m_receiverInput ? m_receiverInput->getString() : "");
    const auto count = NumberText::readWholeNumber(m_countInput ? m_countInput->getString() : "");
    if (receiver && *receiver == playerNumber(PlayerField::USER_ID)) {
        showPanel("不能送给自己哦！");
        return;
    }
    if (*giveNum == 0) {
        showPanel("剩余可赠送次数不足！");
        return;
    }
    if (!receiver || !count || *receiver <= 0 || *count <= 0) {
        showPanel(kWrongInput);
        return;
    }
    if (auto screen = m_screen.lock()) {
        screen->sendPresentCmd({m_itemId, *count, *receiver, m_cell}, BackpackLayer::kLookUpReceiver);
    }
}

void BackpackGiveDialog::pressOk()
{
    if (presentTag != 1) {
        setPanelVisible(false);
        return;
    }
    // One give per confirmation: the answer closes the dialog.
    if (m_giveOut) return;
    auto screen = m_screen.lock();
    if (!screen) return;
    m_giveOut = true;
    screen->sendPresentCmd({m_itemId, m_confirmed.count, m_confirmed.receiver, m_cell}, BackpackLayer::kGive);
}
