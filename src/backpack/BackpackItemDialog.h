#pragma once

#include "src/backpack/PropRecord.h"
#include "src/ui/BaseLayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class BackpackLayer;

namespace engine::ui {
class TextField;
}

// What the buy and give dialogs share: the layout centred on the window,
// the item (and its cell) the dialog was opened for, a close button that
// removes the dialog, an action button, and a message panel whose OK button
// confirms and whose close button hides it.
class BackpackItemDialog : public BaseLayer {
public:
    // The names the dialog's layout gives its parts.
    struct Parts {
        std::string_view layout;
        std::string_view action;      // the button that checks what was typed
        std::string_view panel;
        std::string_view panelText;
        std::string_view panelClose;  // under the panel
    };

    std::int64_t itemId() const { return m_itemId; }
    const std::shared_ptr<PropCell>& cell() const { return m_cell; }

    // Builds the skeleton, then the dialog's own widgets.
    void init() final;

    // The action button and the panel's OK.
    virtual void pressAction() = 0;
    virtual void pressOk() = 0;

protected:
    template <class Dialog>
    static std::shared_ptr<Dialog> make(const std::shared_ptr<BackpackLayer>& screen, std::int64_t itemId,
                                        std::shared_ptr<PropCell> cell)
    {
        auto dialog = construct<Dialog>();
        dialog->m_screen = screen;
        dialog->m_itemId = itemId;
        dialog->m_cell = std::move(cell);
        dialog->init();
        return dialog;
    }

    virtual const Parts& parts() const = 0;
    // The dialog's own widgets, once the layout has loaded.
    virtual void fill() = 0;

    void close();
    void hidePanel();
    void setPanelVisible(bool visible);
    void showPanel(const std::string& text);
    // An input of the layout that takes at most `length` characters.
    std::shared_ptr<engine::ui::TextField> limitedInput(std::string_view name, int length) const;

    std::weak_ptr<BackpackLayer> m_screen;
    std::int64_t m_itemId = 0;
    std::shared_ptr<PropCell> m_cell;
    std::shared_ptr<engine::Node> m_root;
    std::shared_ptr<engine::Node> m_panel;
};
