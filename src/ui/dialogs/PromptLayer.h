#pragma once

#include "src/ui/BaseLayer.h"
#include "src/ui/screen/ClosingCallbacks.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The toast: one line of text in a stretchable frame, modal while shown,
// centred on the visible area. When its time is up it calls its callbacks
// in order and removes itself; it closes without them when its parent
// closes or the connection breaks. The caller adds it to its own screen.
class PromptLayer : public BaseLayer {
public:
    static constexpr double kDefaultSeconds = 2;

    static std::shared_ptr<PromptLayer> create(std::string text, std::optional<double> seconds = std::nullopt);

    std::string_view typeName() const override { return "PromptLayer"; }
    PromptLayer(std::string text, std::optional<double> seconds);
    bool isModal() const override { return true; }
    void init() override;

    // An empty function is ignored.
    void registerCallback(std::function<void()> callback) { m_listeners.add(std::move(callback)); }
    void notifyCallback() { m_listeners.notify(); }
    // Runs when the time is up: the callbacks, then the toast closes.
    void actionCallback();

    std::string string;                 // the text
    std::optional<double> time;         // seconds to show; none means kDefaultSeconds
    ClosingCallbacks m_listeners;
};
