#pragma once

#include "src/backpack/PropRecord.h"
#include "src/ui/BaseLayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class BackpackLayer;
class ScreenLayout;

namespace engine::ui {
class Text;
class TextField;
}  // namespace engine::ui

// What the buy and give dialogs share: the layout centred on the window,
// the item (and its cell) the dialog was opened for with its name and icon,
// a close button that removes the dialog, an action button, and a message
// panel whose OK button confirms and whose close button hides it.
class BackpackItemDialog : public BaseLayer {
public:
    // The names the dialog's layout gives its parts.
    struct Parts {
        std::string_view layout;
        std::string_view name;        // the item's name (attribute 1)
        std::string_view icon;        // the item's icon (attribute 2)
        std::string_view action;      // the button that checks what was typed
        std::string_view panel;
        std::string_view panelText;
        std::string_view panelClose;  // under the panel
    };

    BackpackItemDialog(std::weak_ptr<BackpackLayer> screen, std::int64_t itemId, std::shared_ptr<PropCell> cell);

    std::int64_t itemId() const { return m_itemId; }
    const std::shared_ptr<PropCell>& cell() const { return m_cell; }

    // Builds the skeleton, then the dialog's own widgets.
    void init() final;

    // The action button.
    virtual void pressAction() = 0;
    // The panel's OK: sends what the panel confirms, once (the answer
    // closes the dialog); with nothing confirmed it hides the panel.
    void pressOk();

protected:
    virtual const Parts& parts() const = 0;
    // Whether the panel shows a confirmation, and what it sends.
    virtual bool confirms() const = 0;
    virtual void sendConfirmed(BackpackLayer& screen) = 0;
    bool confirmedOut() const { return m_confirmedOut; }
    // The dialog's own widgets, once the layout has loaded with its parts.
    virtual void fill(ScreenLayout& layout) = 0;

    void close();
    void hidePanel();
    void setPanelVisible(bool visible);
    void showPanel(const std::string& text);
    // The input takes at most `length` characters.
    static void limitInput(engine::ui::TextField* input, int length);

    std::weak_ptr<BackpackLayer> m_screen;
    std::int64_t m_itemId = 0;
    std::shared_ptr<PropCell> m_cell;
    std::shared_ptr<engine::Node> m_root;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::ui::Text> m_panelText;  // on the panel

private:
    bool m_confirmedOut = false;
};
