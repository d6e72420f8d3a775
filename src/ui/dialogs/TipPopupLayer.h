#pragma once

#include "src/ui/BaseLayer.h"
#include "src/ui/screen/ClosingCallbacks.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The modal popup: a dim over everything beneath and a framed panel with a
// confirm and a close button (its cancel button stays hidden). The caller
// adds its message as a label child of the popup (z-order 10, over the
// panel) and adds the popup to its own screen. Either button calls the
// registered callbacks in order, then removes the popup; it closes without
// them when its parent closes or the connection breaks.
class TipPopupLayer : public BaseLayer {
public:
    static constexpr std::uint8_t kDimAlpha = 153;

    static std::shared_ptr<TipPopupLayer> create();

    std::string_view typeName() const override { return "TipPopupLayer"; }
    bool isModal() const override { return true; }
    void init() override;

    // An empty function is ignored.
    void registerCallback(std::function<void()> callback) { m_listeners.add(std::move(callback)); }
    void notifyListeners() { m_listeners.notify(); }

    ClosingCallbacks m_listeners;
    std::shared_ptr<engine::ui::Text> text_tipsContent;  // left as the layout has it
    std::shared_ptr<engine::ui::Button> btn_left;        // confirm
    std::shared_ptr<engine::ui::Button> btn_right;       // cancel, hidden

private:
    void close() { m_listeners.closeAfterNotifying(*this); }
};
