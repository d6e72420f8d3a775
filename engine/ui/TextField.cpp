/*
 * Holds an editable line of text with a placeholder and an optional length limit. Text from
 * setString or typeText passes through fitted before it is stored, and changes to text,
 * placeholder or font size end in updateSize. typeText plays a whole editing session at once,
 * reporting attach, the change and detach to the listener.
 */
#include "engine/ui/TextField.h"

#include "engine/TouchListener.h"

#include <algorithm>

namespace engine::ui {

std::shared_ptr<TextField> TextField::create() { return make<TextField>(); }

std::shared_ptr<TextField> TextField::create(std::string_view placeholder, std::string_view fontName, double fontSize)
{
    auto field = make<TextField>();
    field->setFontName(std::string(fontName));
    field->setFontSize(fontSize);
    field->setPlaceHolder(std::string(placeholder));
    return field;
}

TextField::TextField() { setTouchEnabled(true); }

NodeDisplay TextField::display() const
{
    NodeDisplay shown;
    shown.text = text_.empty() ? placeholder_ : text_;
    shown.fontSize = fontSize_;
    return shown;
}

void TextField::setString(std::string text)
{
    text_ = fitted(std::move(text));
    updateSize();
}

void TextField::setPlaceHolder(std::string placeholder)
{
    placeholder_ = std::move(placeholder);
    updateSize();
}

void TextField::setMaxLengthEnabled(bool enabled)
{
    maxLengthEnabled_ = enabled;
    // Passes the stored text through the limit again. Characters cut earlier do not come back when
    // the limit is lifted.
    setString(std::move(text_));
}

void TextField::setMaxLength(int length)
{
    maxLength_ = std::max(0, length);
    setString(std::move(text_));
}

void TextField::setFontSize(double fontSize)
{
    fontSize_ = fontSize;
    updateSize();
}

std::string TextField::fitted(std::string text) const
{
    if (!maxLengthEnabled_) return text;
    std::size_t at = 0;
    // Counts characters but advances in bytes, so the cut never splits one: with a limit of 2 and
    // characters of 2, 1 and 1 bytes, `at` ends at 3.
    for (int kept = 0; kept < maxLength_ && at < text.size(); ++kept) {
        at += TextMetrics::characterLength(std::string_view(text).substr(at));
    }
    text.resize(at);
    return text;
}

void TextField::updateSize()
{
    // Measures the same string that display shows, so an empty field takes the placeholder's size.
    setContentSizeFromContent(TextMetrics::blockSize(text_.empty() ? placeholder_ : text_, fontSize_));
}

void TextField::typeText(const std::string& text)
{
    const auto self = shared_from_this();
    notify(TextFieldEventType::ATTACH_WITH_IME);
    const std::string before = text_;
    setString(text);
    // Compared after the limit is applied: with a limit of 3, typing "abcd" over "abc" stores
    // "abc" again and reports no change. A replacement of equal length counts as an insert.
    if (text_ != before) {
        const bool shorter = TextMetrics::characterCount(text_) < TextMetrics::characterCount(before);
        notify(shorter ? TextFieldEventType::DELETE_BACKWARD : TextFieldEventType::INSERT_TEXT);
    }
    notify(TextFieldEventType::DETACH_WITH_IME);
}

void TextField::onTouchEnded(const Touch& touch)
{
    // Keeps the field alive while the touch callbacks run, as they may release it.
    const auto self = shared_from_this();
    Widget::onTouchEnded(touch);
    // A tap opens the keyboard.
    if (!isCleanedUp() && isEnabled() && hitTest(touch.location)) notify(TextFieldEventType::ATTACH_WITH_IME);
}

void TextField::notify(TextFieldEventType type) { callWithSender(eventCallback_, type); }

}  // namespace engine::ui
