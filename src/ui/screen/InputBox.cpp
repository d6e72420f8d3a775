/*
 * Turns a style record into a configured edit box, and leaves adding it to a parent to the caller.
 */
#include "src/ui/screen/InputBox.h"

#include "engine/ui/Scale9Sprite.h"

std::shared_ptr<engine::ui::EditBox> makeInputBox(const InputBoxStyle& style, engine::Vec2 centre)
{
    auto box =
        engine::ui::EditBox::create(style.size, engine::ui::Scale9Sprite::createWithSpriteFrameName(style.backgroundFrame));
    box->setName(style.name);
    box->setAnchorPoint({0.5, 0.5});
    box->setPosition(centre);
    box->setFont(style.font, style.fontSize);
    box->setPlaceholderFont(style.font, style.fontSize);
    box->setPlaceHolder(style.placeholder);
    box->setMaxLength(style.maxLength);
    if (style.doneKey) box->setReturnType(engine::ui::EditBox::ReturnType::DONE);
    // The default flag is not passed on, so such a box keeps the input flag it was created with.
    if (style.inputFlag != engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE) box->setInputFlag(style.inputFlag);
    return box;
}
