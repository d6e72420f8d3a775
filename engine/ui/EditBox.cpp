/*
 * Stores the player's text and plays an editing session to a single listener. typeText() cuts the
 * text to the limit and sends the events in order, stopping once a listener has cleaned up the
 * box. display() then chooses between the text, its mask and the placeholder. Text given to
 * setText() is stored without the cut.
 */
#include "engine/ui/EditBox.h"

#include "engine/TextMetrics.h"
#include "engine/ui/Scale9Sprite.h"

#include <algorithm>

namespace engine::ui {

std::shared_ptr<EditBox> EditBox::create(Size size, std::shared_ptr<Scale9Sprite> background)
{
    auto box = make<EditBox>();
    if (background) {
        box->addChild(background, -1);
        box->background_ = std::move(background);
    }
    // Must follow the assignment of background_, since setContentSize() stretches only a
    // background it finds there.
    box->setContentSize(size);
    return box;
}

EditBox::EditBox()
    : fontSize_(TextMetrics::kDefaultFontSize), placeholderFontSize_(TextMetrics::kDefaultFontSize)
{
    setTouchEnabled(true);
}

EditBox::~EditBox()
{
    // A secret must not linger in freed memory.
    if (isSecret()) std::fill(text_.begin(), text_.end(), '\0');
}

NodeDisplay EditBox::display() const
{
    NodeDisplay shown;
    if (text_.empty()) {
        shown.text = placeholder_;
        shown.fontSize = placeholderFontSize_;
    } else {
        shown.text = isSecret() ? masked(text_) : text_;
        shown.fontSize = fontSize_;
    }
    if (background_) shown.image = background_->getImageName();
    return shown;
}

void EditBox::setContentSize(Size size)
{
    Widget::setContentSize(size);
    if (!background_) return;
    background_->setPreferredSize(size);
    // With the anchor in its middle, the background of a 200 x 40 box sits at (100, 20) and covers
    // it exactly.
    background_->setAnchorPoint({0.5, 0.5});
    background_->setPosition(size.width / 2, size.height / 2);
}

void EditBox::typeText(const std::string& text)
{
    // Held for the session: a listener may close the box's screen.
    const auto self = shared_from_this();
    notify(EventType::BEGAN);
    if (isCleanedUp()) return;
    // The old secret is overwritten first, because the assignment may free its buffer or leave its
    // tail behind a shorter text.
    if (isSecret()) std::fill(text_.begin(), text_.end(), '\0');
    text_ = truncated(text, maxLength_);
    notify(EventType::CHANGED);
    if (isCleanedUp()) return;
    notify(EventType::ENDED);
    if (isCleanedUp()) return;
    notify(EventType::RETURN);
}

void EditBox::setFont(std::string name, double size)
{
    fontName_ = std::move(name);
    fontSize_ = size;
}

void EditBox::setPlaceholderFont(std::string name, double size)
{
    placeholderFontName_ = std::move(name);
    placeholderFontSize_ = size;
}

std::string EditBox::truncated(std::string_view text, int maxCharacters)
{
    if (maxCharacters <= 0) return std::string(text);
    std::size_t end = 0;
    for (int count = 0; count < maxCharacters && end < text.size(); ++count) {
        // Advances by whole characters, so the cut never splits one: with a limit of 2, "aéb"
        // gives lengths 1 and 2 and is cut at byte 3.
        end += TextMetrics::characterLength(text.substr(end));
    }
    return std::string(text.substr(0, end));
}

std::string EditBox::masked(std::string_view text) { return std::string(TextMetrics::characterCount(text), '*'); }

void EditBox::notify(EventType type)
{
    if (!eventCallback_) return;
    const auto self = sharedAs<EditBox>();
    auto callback = eventCallback_;  // the handler may replace itself
    callback(type, self);
}

}  // namespace engine::ui
