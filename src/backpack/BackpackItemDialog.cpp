/*
 * Runs the part of an item dialog that does not depend on the operation: it loads the layout that
 * parts() names, wires the buttons and the message panel, and leaves the remaining widgets to
 * fill(). A press on the panel's OK either hides the panel or, while confirms() holds, goes once
 * through sendConfirmed() to the screen. The screen is held weakly, so a dialog that outlives it
 * sends nothing.
 */
#include "src/backpack/BackpackItemDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "src/backpack/BackpackHostData.h"
#include "src/config/ItemAttribute.h"
#include "src/ui/screen/ScreenLayout.h"

BackpackItemDialog::BackpackItemDialog(std::weak_ptr<BackpackLayer> screen, std::int64_t itemId,
                                       std::shared_ptr<PropCell> cell)
    : m_screen(std::move(screen)), m_itemId(itemId), m_cell(std::move(cell))
{
}

void BackpackItemDialog::init()
{
    const auto& names = parts();
    ScreenLayout layout(typeName(), names.layout);
    auto close = layout.required<engine::ui::Button>("closeBtn");
    auto action = layout.required<engine::ui::Button>(names.action);
    m_panel = layout.required(names.panel);
    // Leaves before m_root is added and before fill(), so a subclass never has to cope with a
    // layout that lacks its required parts.
    if (!layout.complete()) return closeAtNextFrame();
    // The panel's own parts: the layout has a second close button above it.
    ScreenLayout panel(typeName(), names.layout, m_panel);
    auto ok = panel.optional<engine::ui::Button>("okBtn");
    auto hide = panel.optional<engine::ui::Button>(names.panelClose);
    m_panelText = panel.optional<engine::ui::Text>(names.panelText);
    m_root = layout.root();
    m_root->setPosition(gWinSize.width / 2, gWinSize.height / 2);
    addChild(m_root);
    setPanelVisible(false);
    if (auto name = layout.optional<engine::ui::Text>(names.name)) {
        name->setString(BackpackHost::itemText(ItemAttribute::NAME, m_itemId));
    }
    if (auto icon = layout.optional<engine::ui::ImageView>(names.icon)) {
        icon->loadTexture("icon/" + BackpackHost::itemText(ItemAttribute::ICON, m_itemId) + ".png");
    }
    fill(layout);

    onClick(action, &BackpackItemDialog::pressAction);
    onClick(close, &BackpackItemDialog::close);
    onClick(ok, &BackpackItemDialog::pressOk);
    onClick(hide, &BackpackItemDialog::hidePanel);
}

void BackpackItemDialog::pressOk()
{
    if (!confirms()) {
        setPanelVisible(false);
        return;
    }
    // A second press while the answer is still out would send the operation twice. The flag is set
    // after the screen is locked, so a press that finds no screen does not use it up.
    if (m_confirmedOut) return;
    auto screen = m_screen.lock();
    if (!screen) return;
    m_confirmedOut = true;
    sendConfirmed(*screen);
}

void BackpackItemDialog::close() { removeFromParent(); }

void BackpackItemDialog::hidePanel() { setPanelVisible(false); }

void BackpackItemDialog::setPanelVisible(bool visible)
{
    if (m_panel) m_panel->setVisible(visible);
}

void BackpackItemDialog::showPanel(const std::string& text)
{
    setPanelVisible(true);
    if (m_panelText) m_panelText->setString(text);
}

void BackpackItemDialog::limitInput(engine::ui::TextField* input, int length)
{
    // Null is accepted, so the result of an optional layout lookup can be passed straight in.
    if (!input) return;
    input->setMaxLengthEnabled(true);
    input->setMaxLength(length);
}
