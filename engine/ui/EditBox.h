#pragma once

#include "engine/Geometry.h"
#include "engine/ui/KeyboardInput.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

class Scale9Sprite;

// A one-line text box over a stretched background. The keyboard (or the
// simulator's `type`) hands it the new text; it keeps at most the maximum
// number of characters and tells its listener as a keyboard session does:
// BEGAN, CHANGED, ENDED, then RETURN for the done key.
//
// A box whose text is a secret (PASSWORD, or SENSITIVE for a phone number or
// a code) never shows it through display(), which tools and snapshots
// print: each character becomes '*'. Its text is wiped when the box dies.
class EditBox : public Widget, public KeyboardInput {
public:
    enum class InputFlag {
        INITIAL_CAPS_SENTENCE,  // plain text
        PASSWORD,               // masked on the box itself
        SENSITIVE,              // the player's own secret, masked wherever it is printed
    };
    enum class ReturnType { DEFAULT, DONE };
    enum class EventType { BEGAN, CHANGED, ENDED, RETURN };
    using EventCallback = std::function<void(EventType type, const std::shared_ptr<EditBox>& sender)>;

    // `background` is stretched to `size`; it may be null.
    static std::shared_ptr<EditBox> create(Size size, std::shared_ptr<Scale9Sprite> background);

    EditBox();
    ~EditBox() override;
    std::string_view typeName() const override { return "EditBox"; }
    // The text (masked where secret), or the placeholder while it is empty.
    NodeDisplay display() const override;
    // The background follows the box's size.
    void setContentSize(Size size) override;

    // KeyboardInput: one whole editing session with the new text.
    void typeText(const std::string& text) override;

    void setText(std::string text) { text_ = std::move(text); }
    const std::string& getText() const { return text_; }

    void setPlaceHolder(std::string text) { placeholder_ = std::move(text); }
    const std::string& getPlaceHolder() const { return placeholder_; }

    void setFont(std::string name, double size);
    const std::string& getFontName() const { return fontName_; }
    double getFontSize() const { return fontSize_; }
    void setFontColor(Color3B color) { fontColor_ = color; }
    Color3B getFontColor() const { return fontColor_; }
    void setPlaceholderFont(std::string name, double size);
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    double getPlaceholderFontSize() const { return placeholderFontSize_; }

    // Characters (not bytes); 0 or less: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }

    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    bool isSecret() const { return inputFlag_ != InputFlag::INITIAL_CAPS_SENTENCE; }

    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }

    // One listener; a new one replaces the old.
    void registerEventHandler(EventCallback callback) { eventCallback_ = std::move(callback); }

    std::shared_ptr<Scale9Sprite> getBackground() const { return background_; }

    // `text` cut to its first `maxCharacters` UTF-8 characters (all of it for
    // 0 or less).
    static std::string truncated(std::string_view text, int maxCharacters);
    // One '*' for each character of `text`.
    static std::string masked(std::string_view text);

private:
    void notify(EventType type);

    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    double fontSize_;
    Color3B fontColor_;
    std::string placeholderFontName_;
    double placeholderFontSize_;
    int maxLength_ = 0;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_SENTENCE;
    ReturnType returnType_ = ReturnType::DEFAULT;
    EventCallback eventCallback_;
    std::shared_ptr<Scale9Sprite> background_;
};

}  // namespace engine::ui
