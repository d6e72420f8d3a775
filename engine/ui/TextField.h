#pragma once

#include "engine/TextMetrics.h"
#include "engine/ui/KeyboardInput.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

enum class TextFieldEventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };

// A layout file's one-line text input. A tap opens the keyboard (attach);
// typed text is cut to the maximum length, counted in characters, when that
// is enabled. It shows its placeholder while empty. Touch is on from the
// start, as layout files expect of their fields.
class TextField : public Widget, public KeyboardInput {
public:
    using EventCallback = std::function<void(const std::shared_ptr<Node>& sender, TextFieldEventType type)>;

    static std::shared_ptr<TextField> create();
    static std::shared_ptr<TextField> create(std::string_view placeholder, std::string_view fontName, double fontSize);

    TextField();
    std::string_view typeName() const override { return "TextField"; }
    NodeDisplay display() const override;

    // Cut to the maximum length like typed text; tells no listener.
    void setString(std::string text);
    const std::string& getString() const { return text_; }
    void setPlaceHolder(std::string placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    // Characters; a length below 0 counts as 0.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }

    void setFontName(std::string fontName) { fontName_ = std::move(fontName); }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(double fontSize);
    double getFontSize() const { return fontSize_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

    // One listener; a new one replaces the old.
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // A whole keyboard session: attach, the new text (insert or delete as it
    // grew or shrank), detach.
    void typeText(const std::string& text) override;

protected:
    void onTouchEnded(const Touch& touch) override;

private:
    std::string fitted(std::string text) const;
    void updateSize();
    void notify(TextFieldEventType type);

    std::string text_;
    std::string placeholder_;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    std::string fontName_;
    double fontSize_ = TextMetrics::kDefaultFontSize;
    Color4B textColor_{255, 255, 255, 255};
    EventCallback eventCallback_;
};

}  // namespace engine::ui
