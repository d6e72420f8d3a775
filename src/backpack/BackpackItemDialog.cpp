#include "src/backpack/BackpackItemDialog.h"

#include "engine/Log.h"
#include "engine/UiLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace {

using Press = void (BackpackItemDialog::*)();

void bindPress(const std::shared_ptr<engine::Node>& parent, std::string_view name,
               const std::weak_ptr<BackpackItemDialog>& weak, Press press)
{
    auto button = parent ? parent->getChildByName<engine::ui::Button>(name) : nullptr;
    if (!button) return;
    button->addClickEventListener([weak, press](const std::shared_ptr<engine::Node>&) {
        if (auto self = weak.lock()) ((*self).*press)();
    });
}

}  // namespace

void BackpackItemDialog::init()
{
    const auto& names = parts();
    m_root = engine::UiLoader::createNode(names.layout);
    if (!m_root) {
        engine::logLine("backpack: no layout " + std::string(names.layout) + "; the dialog stays empty");
        return;
    }
    m_root->setPosition(gWinSize.width / 2, gWinSize.height / 2);
    addChild(m_root);
    m_panel = m_root->getChildByName(names.panel);
    setPanelVisible(false);
    fill();

    const std::weak_ptr<BackpackItemDialog> weak = std::static_pointer_cast<BackpackItemDialog>(shared_from_this());
    bindPress(m_root, names.action, weak, &BackpackItemDialog::pressAction);
    bindPress(m_panel, "okBtn", weak, &BackpackItemDialog::pressOk);
    bindPress(m_root, "closeBtn", weak, &BackpackItemDialog::close);
    bindPress(m_panel, names.panelClose, weak, &BackpackItemDialog::hidePanel);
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
    if (auto label = m_panel ? m_panel->getChildByName<engine::ui::Text>(parts().panelText) : nullptr) {
        label->setString(text);
    }
}

std::shared_ptr<engine::ui::TextField> BackpackItemDialog::limitedInput(std::string_view name, int length) const
{
    auto input = m_root ? m_root->findChildByName<engine::ui::TextField>(name) : nullptr;
    if (!input) return nullptr;
    input->setMaxLengthEnabled(true);
    input->setMaxLength(length);
    return input;
}
